/*
 * Scales the shield's duration by level and describes it after the time between shields.
 */
#include "core/tables/vehicles/VehicleShieldDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/text/Format.h"

std::unique_ptr<VehicleData> VehicleShieldDatabase::GetData(int level) const {
    // The step is 0.04 a level, smaller than the 0.1 used for the burn, freeze and heal stats.
    return Scaled(&VehicleShieldData::timeShield, LevelFactor(level, 0.04f));
}

std::string VehicleShieldDatabase::GetDescribe(int level) const {
    const std::unique_ptr<VehicleData> stats = GetData(level);
    const auto& own = static_cast<const VehicleShieldData&>(*stats);
    return engine::Format(DescribeText(), TimeText(own.timeAttack), TimeText(own.timeShield));
}
