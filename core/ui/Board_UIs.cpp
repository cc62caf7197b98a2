/*
 * Awake registers the child boards by name, and a stack of handles keeps the open ones, with the
 * shown board last. Opening a board hides the one on top; closing by name shows again whatever is
 * then on top. OnBegin and OnClose therefore run when a board is uncovered or covered too, not
 * just when it is first opened or finally closed. Hooks can destroy boards, so handles are pruned
 * before the top is used.
 */
#include "core/ui/Board_UIs.h"

#include <algorithm>

#include "core/ui/IBoard.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace {

void Begin(engine::GameObject& board) {
    if (auto* hooks = board.GetComponent<IBoard>()) hooks->OnBegin();
}

void Close(engine::GameObject& board) {
    if (auto* hooks = board.GetComponent<IBoard>()) hooks->OnClose();
}

}  // namespace

void Board_UIs::Awake() {
    Instance = this;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& board = child->gameObject();
        // Children without an IBoard are not registered and cannot be opened by name.
        if (!board.GetComponent<IBoard>()) continue;
        if (!dicBoards_->emplace(board.name, board.Self()).second) {
            engine::LogWarning("Board_UIs: two boards named '{}' under '{}'; the first is kept", board.name,
                               gameObject().Path());
        }
    }
}

void Board_UIs::OnDestroy() {
    // Another instance may have taken over since; its registration must not be cleared.
    if (Instance.Get() == this) Instance = nullptr;
}

void Board_UIs::Prune() {
    std::erase_if(*stack_, [](const engine::Ref<engine::GameObject>& b) { return !b; });
}

// Null both for an unknown name and for a registered board that has since been destroyed.
engine::GameObject* Board_UIs::GetBoard(std::string_view name) const {
    auto it = dicBoards_->find(name);
    return it == dicBoards_->end() ? nullptr : it->second.Get();
}

engine::GameObject* Board_UIs::OpenAndReturnBoard(std::string_view name) {
    engine::GameObject* board = GetBoard(name);
    if (!board) {
        engine::LogWarning("{} is not exits.", name);
        return nullptr;
    }
    // Hold the board by handle: its OnBegin may open or close boards, or destroy objects.
    const engine::Ref<engine::GameObject> opened = board->Self();
    board->SetActive(true);
    Begin(*board);
    // Drops boards the hook destroyed, because the top is dereferenced below without a check.
    Prune();
    // Reopening moves a board to the top instead of listing it twice. With A below B, opening A
    // removes it, hides B and leaves B below A.
    std::erase(*stack_, opened);
    if (!stack_->empty()) {
        engine::GameObject& top = *stack_->back();
        top.SetActive(false);
        Close(top);
    }
    // Checked again because the hooks above may have destroyed the board; a dead handle must not
    // go on the stack.
    if (!opened) return nullptr;
    stack_->push_back(opened);
    return opened.Get();
}

void Board_UIs::CloseBoard(std::string_view name) {
    engine::GameObject* board = GetBoard(name);
    // A registered board that is not on the stack is left alone, and its OnClose does not run.
    if (!board || !IsBoardOpening(*board)) return;
    const engine::Ref<engine::GameObject> closed = board->Self();
    board->SetActive(false);
    Close(*board);
    std::erase(*stack_, closed);
    Prune();
    if (!stack_->empty()) {
        engine::GameObject& top = *stack_->back();
        top.SetActive(true);
        // With A below B, closing B activates A and runs A's OnBegin again, so that hook must cope
        // with repeated calls.
        Begin(top);
    }
}

// Closes the whole stack. OnClose runs for the top alone, since the boards below had theirs when
// they were covered.
void Board_UIs::CloseBoard() {
    Prune();
    if (stack_->empty()) return;
    // Taken off before the hooks run, so a hook that opens a board starts from an empty stack.
    std::vector<engine::Ref<engine::GameObject>> boards;
    boards.swap(*stack_);
    engine::GameObject& top = *boards.back();
    top.SetActive(false);
    Close(top);
    for (auto& b : boards) {
        if (b) b->SetActive(false);
    }
}

bool Board_UIs::IsBoardOpening() const {
    // Dead handles can remain until the next Prune, so a non-empty stack alone does not mean a
    // board is open.
    return std::any_of(stack_->begin(), stack_->end(), [](const auto& b) { return static_cast<bool>(b); });
}

bool Board_UIs::IsBoardOpening(const engine::GameObject& board) const {
    return std::any_of(stack_->begin(), stack_->end(), [&board](const auto& b) { return b.Get() == &board; });
}

bool Board_UIs::IsBoardOpening(std::string_view name) const {
    engine::GameObject* board = GetBoard(name);
    return board && IsBoardOpening(*board);
}

// Ordered from the bottom of the stack to the top; covered boards are included although their
// objects are inactive.
std::vector<engine::GameObject*> Board_UIs::boardsActive() const {
    std::vector<engine::GameObject*> out;
    for (const auto& b : *stack_) {
        if (b) out.push_back(b.Get());
    }
    return out;
}
