#pragma once
// A character's line, typed out while play waits. The button shows the rest of the line first,
// and only a second press closes the board.
#include <string>

#include "battle/boards/TextRuner.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BoardCharacterTalking : public engine::Behaviour, public IBoard {
public:
    engine::Ref<TextRuner> textRuner;

    void OnClose() override {}
    void OnBegin() override {}
    void Setup(const std::string& text);
    void Continue();
};
