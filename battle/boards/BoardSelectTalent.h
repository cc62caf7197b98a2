#pragma once
// The talent offer. For now only the call the level-up makes on it; the dealing and the picks
// come with the talent offer board.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"

class BoardSelectTalent : public engine::Behaviour, public IBoard {
public:
    void OnClose() override {}
    void OnBegin() override {}
    // Resets the board and deals.
    virtual void Init() {}
};
