#pragma once
// A quest: one goal with a target and the gifts it pays, a content table ("quests/<name>") of one
// of the kinds in QuestKinds.h. A quest whose target is met pays once, and once more after a
// rewarded video; daily quests start over after local midnight.
//
// The claims and the daily moment are stored under the quest type's name and the table's own
// name, so renaming a quest table forgets its claims.
#include "core/rewards/GiftPack.h"
#include "core/tables/TableReader.h"
#include "engine/text/DateTime.h"

#include <string>
#include <vector>

enum class QuestType { none = -1, daily = 0, battle = 1, general = 2, heroes = 3 };
std::string ToName(QuestType value);

class QuestData {
public:
    virtual ~QuestData() = default;

    // The table's own name, the last part of its path.
    std::string name;
    QuestType questType = QuestType::none;
    std::vector<GiftPack> giftPacks;
    int max = 0;

    virtual std::string describe() const = 0;
    virtual int current() const = 0;
    // The daily reset of what the kind measures; possession kinds measure nothing to reset.
    virtual void OnResetQuest() {}

    bool claimed() const;
    // A first claim of a daily quest counts toward the complete-all quests.
    void SetClaimed(bool value);
    bool claimedByAds() const;
    void SetClaimedByAds(bool value);
    engine::DateTime dateTimeTarget() const;
    void SetDateTimeTarget(engine::DateTime value);

    float progress() const;
    bool canClaim() const;
    bool canClaimByAds() const;
    // Listed until both claims are taken.
    bool activate() const;

    // The daily reset: a daily quest past its moment loses both claims and its counter, and
    // waits for the next local midnight.
    void CheckQuest();

    virtual void ReadFields(const TableReader& in);

private:
    std::string Key(const char* pattern) const;
};
