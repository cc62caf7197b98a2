#pragma once
// The rows of one tab of the quest board: the registry's quests of one type, the claimable ones
// first. Rows are built once per life of the tab, when it first shows; later changes only refresh
// them, so a claimed row keeps its place until the next visit.
#include "core/ui/ITab.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"
#include "menu/quests/QuestData.h"

#include <vector>

class QuestItem;

class QuestGenerator : public engine::Behaviour, public ITab, public INotice {
public:
    QuestType questType = QuestType::none;
    engine::TemplateRef questItemSource;
    engine::Ref<engine::Transform> questParent;
    std::vector<engine::Ref<engine::GameObject>> questItemObjs;
    std::vector<engine::Ref<QuestItem>> questItems;

    // The rows are built the first time the tab shows.
    void OnEnable() override {
        if (built_) return;
        built_ = true;
        Generate();
    }

    void Generate();
    bool HasQuestClaimable() const;
    bool NoticeActivate() override;
    void OnBegin() override {}
    void PingClaim();

private:
    std::vector<QuestData*> Quests() const;
    bool built_ = false;
};
