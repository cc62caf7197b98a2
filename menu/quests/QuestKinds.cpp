/*
 * Supplies the wording and the measure for each kind of quest. Counter kinds consist of a
 * constructor that hands a text key, a QuestValue getter and setter, and a reset value to
 * QuestCounterData, which does the rest. The other kinds work out current on each call from stage
 * stars or from the drone, hero, equipment and vehicle tables, so there is nothing to store or
 * reset. Kinds with a condition of their own extend ReadFields and call the base first for the
 * shared fields. QuestData compares the result of current with max to decide progress and claims.
 */
#include "menu/quests/QuestKinds.h"

#include "core/language/LanguageManager.h"
#include "core/helpers/GameExtension.h"
#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/VehicleDatabase.h"
#include "core/tables/equipment/EquipmentRankConverter.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "menu/quests/QuestValue.h"

#include <charconv>

namespace {

std::string Say(std::string_view key) { return language::LanguageManager::GetText(key); }

// Counts the tables for which holds is true. Null entries are skipped before holds is called, so a
// list of null, a match and a non-match gives 1.
template <typename Table, typename Holds>
int CountOf(const std::vector<Table*>& tables, Holds holds) {
    int count = 0;
    for (const Table* table : tables) count += table && holds(*table) ? 1 : 0;
    return count;
}

}  // namespace

// The target is the only argument, so a counter quest's text can refer to {0} and nothing else.
std::string QuestCounterData::describe() const { return engine::Format(Say(key_), max); }

// The getter and setter are passed as functions, not called here, so current reads the stored
// number afresh each time. The final 0 is what the daily reset writes.
QuestKillEnemiesData::QuestKillEnemiesData()
    : QuestCounterData("describe_quest_countKillEnemies", QuestValue::countKillEnemies, QuestValue::SetCountKillEnemies, 0) {}
QuestWinStageData::QuestWinStageData()
    : QuestCounterData("describe_quest_countWinStage", QuestValue::countStageWin, QuestValue::SetCountStageWin, 0) {}
QuestWinContinuousStageData::QuestWinContinuousStageData()
    : QuestCounterData("describe_quest_countWinContinuousStage", QuestValue::countWinContinuousStage,
                       QuestValue::SetCountWinContinuousStage, 0) {}
QuestEarnNewStarData::QuestEarnNewStarData()
    : QuestCounterData("describe_quest_countEarnNewStar", QuestValue::countEarnNewStar, QuestValue::SetCountEarnNewStar, 0) {}
QuestEarnCrystalData::QuestEarnCrystalData()
    : QuestCounterData("describe_quest_countEarnCrystal", QuestValue::countEarnCrystalQuest,
                       QuestValue::SetCountEarnCrystalQuest, 0) {}
QuestUseCrystalData::QuestUseCrystalData()
    : QuestCounterData("describe_quest_countUseCrystal", QuestValue::countUseCrystal, QuestValue::SetCountUseCrystal, 0) {}
// QuestData::SetClaimed raises this counter whenever a daily quest is claimed. If this quest is
// itself daily, its own claim is counted too.
QuestCompleteAllData::QuestCompleteAllData()
    : QuestCounterData("describe_quest_countCompleteAll", QuestValue::countCompleteAll, QuestValue::SetCountCompleteAll, 0) {}
// Resets to 1, the same value the getter returns when nothing is stored, so the count is 1 both
// before and after the first reset.
QuestLoginData::QuestLoginData()
    : QuestCounterData("describe_quest_login", QuestValue::countLogin, QuestValue::SetCountLogin, 1) {}
QuestUseItemData::QuestUseItemData()
    : QuestCounterData("describe_quest_countUseItem", QuestValue::countUseItem, QuestValue::SetCountUseItem, 0) {}

std::string Quest3StarStageData::describe() const {
    // The star target fills {0} and the coloured stage number fills {1}; a translation may place
    // them in either order.
    return engine::Format(Say("describe_quest_starStage"), max, GameExtension::ToColor(stage, engine::Color(0, 1, 1, 1)));
}
int Quest3StarStageData::current() const { return GameDatas::GetStarStage(stage); }

// "QuestData12" sets the stage to 12. Names that leave something other than a whole number, such
// as "QuestData12b", keep the present stage.
void Quest3StarStageData::GetStage() {
    std::string digits = name;
    // 9 is the length of "QuestData"; the two must change together.
    if (const auto at = digits.find("QuestData"); at != std::string::npos) digits.erase(at, 9);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first character that is not a digit without reporting an error, so the
    // end is compared as well.
    if (error == std::errc() && end == digits.data() + digits.size()) stage = value;
}

void Quest3StarStageData::ReadFields(const TableReader& in) {
    QuestData::ReadFields(in);
    in.Read("stage", stage);
}

std::string QuestOwnDroneData::describe() const { return engine::Format(Say("describe_quest_countOwnDrone"), max); }
// Counts the drones unlocked at this moment: two unlocked out of three give 2.
int QuestOwnDroneData::current() const {
    return CountOf(ResourcesData::GetDroneDatabases(), [](const DroneDatabase& d) { return d.unlocked(); });
}

std::string QuestOwnHeroData::describe() const { return engine::Format(Say("describe_quest_countOwnHero"), max); }
int QuestOwnHeroData::current() const {
    return CountOf(ResourcesData::GetHeroDatabases(), [](const HeroDatabase& h) { return h.unlocked(); });
}

std::string QuestOwnEquipmentData::describe() const {
    // The rank is shown by the name the converter gives it, while the count below compares it as a
    // number.
    return engine::Format(Say("describe_quest_countOwnEquipment"), max, EquipmentRankConverter::GetRankString(rank));
}
int QuestOwnEquipmentData::current() const {
    int count = 0;
    for (const EquipmentDatabase* table : ResourcesData::GetEquipmentDatabases()) {
        if (!table) continue;
        // A higher rank satisfies a lower demand: with rank 3, pieces of rank 2, 3 and 5 add 2.
        // The count runs on across the tables.
        for (const std::string& id : table->GetEquipments()) count += table->GetEquipmentProperty(id).rank >= rank ? 1 : 0;
    }
    return count;
}
void QuestOwnEquipmentData::ReadFields(const TableReader& in) {
    QuestData::ReadFields(in);
    in.Read("rank", rank);
}

std::string QuestReachLevelHeroData::describe() const {
    // {0} is how many heroes are needed and {1} the level each must reach.
    return engine::Format(Say("describe_quest_countReachLevelHero"), max, level);
}
int QuestReachLevelHeroData::current() const {
    // Heroes above the level count too: with level 5, heroes at 4, 5 and 9 give 2.
    return CountOf(ResourcesData::GetHeroDatabases(), [this](const HeroDatabase& h) { return h.level() >= level; });
}
void QuestReachLevelHeroData::ReadFields(const TableReader& in) {
    QuestData::ReadFields(in);
    in.Read("level", level);
}

std::string QuestReachLevelVehicleData::describe() const {
    return engine::Format(Say("describe_quest_countReachLevelVehicle"), max, level);
}
int QuestReachLevelVehicleData::current() const {
    // The same rule as for heroes: reaching or passing the level counts, once for each vehicle
    // table.
    return CountOf(ResourcesData::GetVehicleDatabases(), [this](const VehicleDatabase& v) { return v.level() >= level; });
}
void QuestReachLevelVehicleData::ReadFields(const TableReader& in) {
    QuestData::ReadFields(in);
    in.Read("level", level);
}
