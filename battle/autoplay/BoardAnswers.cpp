/*
 * Maps board names to answers in one shared table and runs the answer for the last board in the
 * host's active list, which counts as the top one.
 */
#include "battle/autoplay/BoardAnswers.h"

#include <map>

#include "core/ui/Board_UIs.h"
#include "engine/object/GameObject.h"

namespace {

// Built on first use, so registering from another file's static initialiser works in any order.
// The transparent std::less<> lets Has look up a string_view without building a string.
std::map<std::string, BoardAnswers::Answer, std::less<>>& Answers() {
    static std::map<std::string, BoardAnswers::Answer, std::less<>> answers;
    return answers;
}

engine::GameObject* Top() {
    if (!Board_UIs::Instance) return nullptr;
    const auto open = Board_UIs::Instance->boardsActive();
    return open.empty() ? nullptr : open.back();
}

}  // namespace

void BoardAnswers::Register(std::string boardName, Answer answer) {
    Answers()[std::move(boardName)] = std::move(answer);
}

bool BoardAnswers::Has(std::string_view boardName) { return Answers().find(boardName) != Answers().end(); }

void BoardAnswers::Clear() { Answers().clear(); }

std::string BoardAnswers::TopBoard() {
    engine::GameObject* top = Top();
    return top ? top->name : std::string();
}

bool BoardAnswers::AnswerTop() {
    engine::GameObject* top = Top();
    if (!top) return false;
    auto it = Answers().find(top->name);
    // An empty function counts as no answer, since calling it would throw.
    if (it == Answers().end() || !it->second) return false;
    // Copied: an answer may register others or close the board it answers.
    const Answer answer = it->second;
    return answer(*top);
}
