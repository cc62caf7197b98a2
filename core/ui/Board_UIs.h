#pragma once
// The scene's boards: full-screen panels that stack, only the top one shown. Boards are the
// direct children of this host that carry an IBoard, found by their object names.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class Board_UIs : public engine::Behaviour {
public:
    static inline engine::Ref<Board_UIs> Instance;

    // Shows the board and calls its OnBegin, then hides the board that was on top (its OnClose)
    // and puts this one on top; a board already on the stack moves to the top. Null, logged, for
    // a name this host does not know.
    engine::GameObject* OpenAndReturnBoard(std::string_view name);
    void OpenBoard(std::string_view name) { OpenAndReturnBoard(name); }
    // Hides that board (its OnClose) if it is open, and tells the top again that it is visible.
    void CloseBoard(std::string_view name);
    // Hides the top board (its OnClose) and empties the stack; the covered ones are already hidden.
    void CloseBoard();

    bool IsBoardOpening() const;
    bool IsBoardOpening(const engine::GameObject& board) const;
    bool IsBoardOpening(std::string_view name) const;
    engine::GameObject* GetBoard(std::string_view name) const;
    // Bottom first.
    std::vector<engine::GameObject*> boardsActive() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Prune();

    engine::NotCopied<std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>> dicBoards_;
    engine::NotCopied<std::vector<engine::Ref<engine::GameObject>>> stack_;
};
