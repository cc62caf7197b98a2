#pragma once
// The summary of an arena run: how long the player lasted, the kills and the gold.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "online/arena/Arena_RankData_Room_PlayerData.h"

class BoardSummaryArena : public engine::Behaviour, public IBoard {
public:
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> countKillText;
    engine::Ref<engine::Text> goldText;

    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup(const Arena_RankData_Room_PlayerData& entry);
    void Continue();
};
