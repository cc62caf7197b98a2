/*
 * Prices, scales and describes Coron's skill: GetData scales damage and damageHeal by level, and
 * describeSkill prints the scaled damageHeal and the skill's time.
 */
#include "core/tables/drones/CoronDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/tables/drones/TornadoDatabase.h"
#include "engine/text/Format.h"

// Read from Tornado's list, so changing a price there changes both drones.
int CoronDatabase::priceUpgrade() const { return PriceFrom(TornadoDatabase::kPrices); }

std::unique_ptr<DroneData> CoronDatabase::GetData() const {
    std::unique_ptr<DroneData> stats = DroneDatabase::GetData();
    auto& coron = static_cast<CoronData&>(*stats);
    // Both damages use the same rate; timeSkill is not scaled here.
    coron.damage = coron.damage * LevelFactor(0.02f);
    coron.damageHeal = coron.damageHeal * LevelFactor(0.02f);
    return stats;
}

std::string CoronDatabase::describeSkill() const {
    const std::unique_ptr<DroneData> stats = GetData();
    const auto& coron = static_cast<const CoronData&>(*stats);
    return engine::Format(DescribeSkillText(), GameExtension::ToColor(coron.damageHeal, TextColor::hpColor),
                          GameExtension::ToColor(coron.timeSkill, TextColor::timeColor));
}
