/*
 * Prices, scales and describes Fronzy's freezing skill. GetData works on the record DroneDatabase
 * returns, and describeSkill asks GetData for it, so the freeze time and damage shown are those of
 * the current level.
 */
#include "core/tables/drones/FronzyDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/text/Format.h"

#include <array>

int FronzyDatabase::priceUpgrade() const {
    static constexpr std::array<int, 10> kPrices{1500, 1800, 2200, 2700, 3300, 4000, 4800, 5800, 7000, 8400};
    return PriceFrom(kPrices);
}

std::unique_ptr<DroneData> FronzyDatabase::GetData() const {
    std::unique_ptr<DroneData> stats = DroneDatabase::GetData();
    auto& fronzy = static_cast<FronzyData&>(*stats);
    fronzy.damage = fronzy.damage * LevelFactor(0.02f);
    fronzy.damageSkill = fronzy.damageSkill * LevelFactor(0.02f);
    // Grows by addition, not by a factor: level 1 adds nothing, and level 6 turns 2 seconds into
    // 2.5.
    fronzy.timeFreezeSkill = fronzy.timeFreezeSkill + 0.1f * static_cast<float>(level() - 1);
    return stats;
}

std::string FronzyDatabase::describeSkill() const {
    const std::unique_ptr<DroneData> stats = GetData();
    const auto& fronzy = static_cast<const FronzyData&>(*stats);
    // Time, range, damage is the order the skill text must expect.
    return engine::Format(DescribeSkillText(), GameExtension::ToColor(fronzy.timeFreezeSkill, TextColor::timeColor),
                          GameExtension::ToColor(fronzy.rangeFreezeSkill, TextColor::rangeColor),
                          GameExtension::ToColor(fronzy.damageSkill, TextColor::damageColor));
}
