/*
 * Works out from a quest's stored claims and its live count what can be claimed now, and starts
 * daily quests over. Claims and the reset moment are read and written under keys built by Key, so
 * name and questType must be set, normally by ReadFields, before they are used. A daily reset
 * happens only when somebody calls CheckQuest.
 */
#include "menu/quests/QuestData.h"

#include "core/state/GameDatas.h"
#include "core/state/SavePrefs.h"
#include "engine/text/WallClock.h"
#include "menu/quests/QuestValue.h"

#include <algorithm>

std::string ToName(QuestType value) {
    switch (value) {
        case QuestType::none: return "none";
        case QuestType::daily: return "daily";
        case QuestType::battle: return "battle";
        case QuestType::general: return "general";
        case QuestType::heroes: return "heroes";
    }
    // A value outside the enum still gets a distinct name, so 7 becomes "7" in the storage keys.
    return std::to_string(static_cast<int>(value));
}

// The parts are joined without separators: "ClaimedQuest" for a daily quest named "Kill" gives
// "ClaimedQuestdailyKill". Changing the pattern or a type name loses what was stored.
std::string QuestData::Key(const char* pattern) const { return pattern + ToName(questType) + name; }

bool QuestData::claimed() const { return SavePrefs::GetInt(Key("ClaimedQuest"), 0) == 1; }

void QuestData::SetClaimed(bool value) {
    SavePrefs::SetInt(Key("ClaimedQuest"), value ? 1 : 0);
    // Adds one on each call with true, not only on a change, so callers check canClaim first.
    if (value && questType == QuestType::daily) QuestValue::SetCountCompleteAll(QuestValue::countCompleteAll() + 1);
}

bool QuestData::claimedByAds() const { return SavePrefs::GetInt(Key("ClaimedByAdsQuest"), 0) == 1; }
void QuestData::SetClaimedByAds(bool value) { SavePrefs::SetInt(Key("ClaimedByAdsQuest"), value ? 1 : 0); }

engine::DateTime QuestData::dateTimeTarget() const { return GameDatas::GetTimeSave(Key("DateTimeTarget")); }
void QuestData::SetDateTimeTarget(engine::DateTime value) { GameDatas::SetTimeSave(Key("DateTimeTarget"), value); }

float QuestData::progress() const {
    // A target of zero or less shows as full, which also keeps the division below from dividing by
    // zero.
    if (max <= 0) return 1.0f;
    return std::clamp(static_cast<float>(current()) / static_cast<float>(max), 0.0f, 1.0f);
}

bool QuestData::canClaim() const { return current() >= max && !claimed(); }
bool QuestData::canClaimByAds() const { return claimed() && !claimedByAds(); }
bool QuestData::activate() const { return !(claimed() && claimedByAds()); }

void QuestData::CheckQuest() {
    if (questType != QuestType::daily) return;
    const engine::DateTime now = engine::WallClock::Current().Now();
    engine::DateTime target = dateTimeTarget();
    // No moment stored yet: the first check only sets the next midnight and leaves the claims
    // alone.
    if (target == engine::DateTime::MinValue) {
        target = engine::NextLocalMidnight(now);
        SetDateTimeTarget(target);
    }
    if (!(target < now)) return;
    // Counted from now and not from the old target, so three days away cause one reset, not three.
    SetDateTimeTarget(engine::NextLocalMidnight(now));
    SetClaimed(false);
    SetClaimedByAds(false);
    OnResetQuest();
}

void QuestData::ReadFields(const TableReader& in) {
    const std::string& where = in.where();
    // "quests/Kill" gives "Kill"; without a slash, npos + 1 wraps to 0 and the whole path is kept.
    name = where.substr(where.find_last_of('/') + 1);
    in.Read("questType", questType);
    in.ReadRecords("giftPacks", giftPacks);
    in.Read("max", max);
}
