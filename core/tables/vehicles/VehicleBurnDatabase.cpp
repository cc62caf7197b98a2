/*
 * Scales the burn's damage by level and writes the text from the scaled record.
 */
#include "core/tables/vehicles/VehicleBurnDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "engine/text/Format.h"

std::unique_ptr<VehicleData> VehicleBurnDatabase::GetData(int level) const {
    // The member pointer picks damageBurn as the one stat the level factor is applied to.
    return Scaled(&VehicleBurnData::damageBurn, LevelFactor(level, 0.1f));
}

std::string VehicleBurnDatabase::GetDescribe(int level) const {
    const std::unique_ptr<VehicleData> stats = GetData(level);
    const auto& own = static_cast<const VehicleBurnData&>(*stats);
    // Time goes in as argument 0 and damage as argument 1; the describe text's placeholders depend
    // on that order.
    return engine::Format(DescribeText(), TimeText(own.timeBurn),
                          GameExtension::ToColor(static_cast<int>(own.damageBurn), TextColor::damageColor));
}
