/*
 * Scales the freeze time by level and describes the gun by its damage and that time.
 */
#include "core/tables/vehicles/VehicleFreezeGunDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/text/Format.h"

std::unique_ptr<VehicleData> VehicleFreezeGunDatabase::GetData(int level) const {
    // Damage is not passed for scaling, so the text shows the same damage at each level.
    return Scaled(&VehicleFreezeData::timeFreeze, LevelFactor(level, 0.1f));
}

std::string VehicleFreezeGunDatabase::GetDescribe(int level) const {
    const std::unique_ptr<VehicleData> stats = GetData(level);
    const auto& own = static_cast<const VehicleFreezeData&>(*stats);
    // Damage is cut to a whole number and must stay argument 0, with the freeze time as argument
    // 1.
    return engine::Format(DescribeText(), GameExtension::ToColor(static_cast<int>(own.damage), TextColor::damageColor),
                          TimeText(own.timeFreeze));
}
