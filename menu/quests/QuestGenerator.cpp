/*
 * Fills a tab with pooled rows for the quests of its type and answers whether one of them can be
 * claimed. Generate brings daily quests up to date, orders them, gives the old rows back and sets
 * up new ones. The two claim questions look at the quests directly, so they work before a row has
 * been built.
 */
#include "menu/quests/QuestGenerator.h"

#include "core/pools/ObjectPooled.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "menu/quests/QuestItem.h"

std::vector<QuestData*> QuestGenerator::Quests() const {
    std::vector<QuestData*> kept;
    for (QuestData* quest : ResourcesData::GetQuestDatas()) {
        // Null entries are dropped here, so the other methods can use the pointers unchecked.
        if (quest && quest->questType == questType) kept.push_back(quest);
    }
    return kept;
}

void QuestGenerator::Generate() {
    const std::vector<QuestData*> quests = Quests();
    questItems.clear();
    // Must come before the ordering, because a reset clears claims and so changes what is
    // claimable.
    for (QuestData* quest : quests) quest->CheckQuest();
    std::vector<QuestData*> ordered;
    // Two passes keep the registry's order within each group: if only B and D of A, B, C, D are
    // claimable, the rows run B, D, A, C.
    for (QuestData* quest : quests) {
        if (quest->canClaim() || quest->canClaimByAds()) ordered.push_back(quest);
    }
    for (QuestData* quest : quests) {
        if (!(quest->canClaim() || quest->canClaimByAds())) ordered.push_back(quest);
    }
    for (const auto& ref : questItemObjs) {
        if (engine::GameObject* row = ref.Get()) {
            // Old rows go back before new ones are requested, so the pool can hand the same ones
            // out again.
            row->SetActive(false);
            if (auto* pooled = row->GetComponent<ObjectPooled>()) pooled->PoolObject();
        }
    }
    questItemObjs.clear();
    for (QuestData* quest : ordered) {
        if (!quest->activate()) continue;
        engine::GameObject* row = PoolingManager::GetObjectPooled(questItemSource, questParent.Get());
        auto* item = row ? row->GetComponent<QuestItem>() : nullptr;
        if (!item) {
            engine::LogErrorOnce("QuestGenerator.row", "QuestGenerator: no quest row to show \"{}\" in", quest->name);
            // Rows already set up stay, and the remaining quests get none.
            return;
        }
        // A row taken back from the pool keeps its old place among the rows; the list shows them in
        // the order they are set up.
        row->transform().SetAsLastSibling();
        // Named by its quest, so a row can be told from the others by its path.
        row->name = quest->name;
        questItemObjs.emplace_back(*row);
        item->Setup(*quest);
        engine::Ref<QuestItem> self(*item);
        // The callback holds a Ref and looks the row up when called, so it does nothing once the
        // Ref is empty. The row is refreshed in place, without a new ordering.
        item->onClaim = [self, quest] {
            if (QuestItem* again = self.Get()) again->Setup(*quest);
        };
        questItems.emplace_back(*item);
    }
}

bool QuestGenerator::HasQuestClaimable() const {
    for (const QuestData* quest : Quests()) {
        if (quest->canClaim()) return true;
    }
    return false;
}

// Unlike HasQuestClaimable, this also counts the second claim. Neither runs CheckQuest, so a daily
// quest past its moment is judged by its old claims until the next check.
bool QuestGenerator::NoticeActivate() {
    for (const QuestData* quest : Quests()) {
        if (quest->canClaim() || quest->canClaimByAds()) return true;
    }
    return false;
}

void QuestGenerator::PingClaim() {
    for (const auto& ref : questItems) {
        if (QuestItem* item = ref.Get()) item->PingClaim();
    }
}
