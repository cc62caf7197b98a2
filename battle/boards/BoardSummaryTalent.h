#pragma once
// The pause board: the stage and its difficulty, every talent the run holds with its level, the
// way to the in-play settings and the way back to the menu. It fills itself each time it comes on
// top.
#include "core/rewards/ElementStruct.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class BoardSummaryTalent : public engine::Behaviour, public IBoard {
public:
    static constexpr const char* kBoardName = "BoardSummaryTalent";

    // Cells of TalentSummaryElement.
    ElementStruct items;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> buttonQuit;

    void OnClose() override {}
    void OnBegin() override { Setup(); }

    void Setup();
    void Quit();
    // The in-play settings over this board; play stays paused until both are closed.
    void OpenSettings();
    // Back to play.
    void Close();
};
