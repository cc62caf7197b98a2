#pragma once
// How the automatic player gets past an in-play board: each board registers the press a player
// who wants to get on with the stage would make (take the first talent, decline a revival, go
// back to the menu). The answer says whether it pressed anything, so a board still revealing its
// contents is asked again on a later frame.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class BoardAnswers {
public:
    using Answer = std::function<bool(engine::GameObject& board)>;

    // A later registration under the same name replaces the earlier one.
    static void Register(std::string boardName, Answer answer);
    static bool Has(std::string_view boardName);
    // Answers the top board of the scene's board host. False when no board is open, the top one
    // has no answer, or its answer pressed nothing this time.
    static bool AnswerTop();
    // The name of the top open board, empty when none.
    static std::string TopBoard();
    static void Clear();
};
