/*
 * Builds the hero's stats for a life from a fresh table record, then raises them by equipment and
 * upgrades and fills health. Starting from a new record keeps bonuses from piling up over several
 * lives.
 */
#include "battle/hero/Hero_Data.h"

#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace {
float UpgradeValue(GeneralUpgradeID id) {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(id);
    return upgrade ? upgrade->GetCurrentValue() : 0.0f;
}
}  // namespace

void Hero_Data::OnObjectInited() {
    Base_Data::OnObjectInited();
    if (!database) {
        engine::LogWarningOnce("Hero_Data.database", "{}: set up without a hero table", gameObject().Path());
        // Without a table the health stays as the base set-up left it.
        return;
    }
    currentData = database->GetData();
    const EquipmentData& equipment = EquipmentValues::current;
    currentData->damage *= 1.0f + equipment.percentageDamage / 100.0f;
    currentData->maxHp *= 1.0f + equipment.percentageHp / 100.0f;
    // Flat bonuses come after the percentages and aren't scaled by them: 100 health with 10
    // percent and 20 flat gives 130, not 132.
    currentData->maxHp += UpgradeValue(GeneralUpgradeID::increaseHp);
    currentData->damage += UpgradeValue(GeneralUpgradeID::increaseDamage);
    maxHp = currentData->maxHp;
    SetHpCurrent(maxHp);
}
