#pragma once
// "BoardQuest": the quests in tabs, one per quest type. It opens on the first tab that holds a
// quest to claim; without one it stays on the tab shown last.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"

#include <string_view>
#include <vector>

class ButtonTab;

class BoardQuest : public engine::Behaviour, public IBoard, public INotice {
public:
    // Each carries a QuestGenerator and is named by its tab.
    std::vector<engine::Ref<engine::GameObject>> tabs;
    // Each named "ButtonTab" followed by its tab's name.
    std::vector<engine::Ref<ButtonTab>> buttonTabs;

    void OnBegin() override;
    void OnClose() override {}
    void SelectTab(std::string_view name);
    bool NoticeActivate() override;
    void PingClaim();
};
