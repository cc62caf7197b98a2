#pragma once
// The ranking page of the tab bar: the way into the arena and the tournament.
#include "engine/object/Behaviour.h"
#include "menu/shell/IMenuItem.h"

class TabRanking : public engine::Behaviour, public IMenuItem {
public:
    void OnBegin() override {}
    void OnClose() override {}

    // The arena opens from stage GameDatas::stageActivateArena on.
    void OpenArena();
    void OpenTournament();
};
