/*
 * Joins a drone's table record with the player's progress, which is not held here but read from
 * and written to GameDatas under droneID at each call. Skill texts are looked up by the drone's
 * name, and the price and factor helpers turn the stored level into numbers for derived tables.
 */
#include "core/tables/DroneDatabase.h"

#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "engine/text/Format.h"

#include <algorithm>

DroneDatabase::DroneDatabase() : data(std::make_unique<DroneData>()) {}

// Data is cloned through its virtual Clone, so the copy owns a separate record of the same derived
// kind.
DroneDatabase::DroneDatabase(const DroneDatabase& other)
    : droneID(other.droneID),
      droneName(other.droneName),
      source(other.source),
      icon(other.icon),
      largeImage(other.largeImage),
      iconSkill(other.iconSkill),
      data(CloneData<DroneData>(*other.data)),
      priceUnlock(other.priceUnlock),
      order(other.order) {}

DroneDatabase& DroneDatabase::operator=(const DroneDatabase& other) {
    // The temporary is an rvalue, so this picks the defaulted move assignment and does not call
    // itself.
    if (this != &other) *this = DroneDatabase(other);
    return *this;
}

int DroneDatabase::level() const { return GameDatas::GetLevelDrone(droneID); }
void DroneDatabase::SetLevel(int value) { GameDatas::SetLevelDrone(droneID, value); }
bool DroneDatabase::unlocked() const { return GameDatas::IsUnlockedDrone(droneID); }
void DroneDatabase::Unlock() { GameDatas::UnlockDrone(droneID); }
bool DroneDatabase::used() const { return GameDatas::droneSelected() == droneID; }

std::string DroneDatabase::nameSkill() const {
    return language::LanguageManager::GetText(engine::Format("name_skill_drone_{0}", ToName(droneID)));
}

std::string DroneDatabase::DescribeSkillText() const {
    return language::LanguageManager::GetText(engine::Format("describe_skill_drone_{0}", ToName(droneID)));
}

std::string DroneDatabase::describeSkill() const { return DescribeSkillText(); }

// Returns the stats unscaled; level scaling is left to overrides.
std::unique_ptr<DroneData> DroneDatabase::GetData() const { return CloneData<DroneData>(*data); }

// Level 3 reads prices[2]; level 15 gives 14, clamped to 9.
int DroneDatabase::PriceFrom(std::span<const int, 10> prices) const {
    // A stored level below 1 is damaged data; it pays the first price rather than read outside the table.
    return prices[static_cast<std::size_t>(std::clamp(level() - 1, 0, 9))];
}

float DroneDatabase::LevelFactor(float step) const {
    // Level 1 gives exactly 1; step 0.1 at level 4 gives 1.3.
    return 1.0f + step * static_cast<float>(level() - 1);
}

void DroneDatabase::ReadFields(const TableReader& in) {
    in.Read("droneID", droneID);
    in.Read("droneName", droneName);
    in.Read("source", source);
    in.Read("icon", icon);
    in.Read("largeImage", largeImage);
    in.Read("iconSkill", iconSkill);
    in.ReadRecord("data", *data);
    in.Read("priceUnlock", priceUnlock);
    in.Read("order", order);
}
