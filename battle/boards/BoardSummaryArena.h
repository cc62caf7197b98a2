#pragma once
// The summary of an arena run. For now only the call the stage controller makes; showing it
// comes with the end-of-stage boards.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "online/arena/Arena_RankData_Room_PlayerData.h"

class BoardSummaryArena : public engine::Behaviour, public IBoard {
public:
    void OnClose() override {}
    void OnBegin() override {}
    virtual void Setup(const Arena_RankData_Room_PlayerData& entry) { (void)entry; }
};
