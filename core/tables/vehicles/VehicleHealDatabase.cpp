/*
 * Scales the healed percentage by level and describes it beside the time between heals.
 */
#include "core/tables/vehicles/VehicleHealDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/text/Format.h"

std::unique_ptr<VehicleData> VehicleHealDatabase::GetData(int level) const {
    // timeAttack is not scaled, so a higher level heals more, not more often.
    return Scaled(&VehicleHealData::percentageHeal, LevelFactor(level, 0.1f));
}

std::string VehicleHealDatabase::GetDescribe(int level) const {
    const std::unique_ptr<VehicleData> stats = GetData(level);
    const auto& own = static_cast<const VehicleHealData&>(*stats);
    // The percentage loses its fraction in the text: 5.5 is shown as 5.
    return engine::Format(DescribeText(), GameExtension::ToColor(static_cast<int>(own.percentageHeal), TextColor::hpColor),
                          TimeText(own.timeAttack));
}
