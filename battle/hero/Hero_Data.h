#pragma once
// The hero's stats for a run: the table's scaled record with the equipment and the upgrades on
// top, made again for every life so a revival starts from the stored progress as it is now.
#include <memory>

#include "battle/damage/Base_Data.h"
#include "core/tables/heroes/HeroData.h"

class HeroDatabase;

class Hero_Data : public Base_Data {
public:
    // Set by the loader before the first set-up; a table asset, never owned.
    HeroDatabase* database = nullptr;
    // Weapons and skills read damage and damageMainSkill from it. Null before the first set-up.
    std::unique_ptr<HeroData> currentData;

    Hero_Data() = default;
    Hero_Data(const Hero_Data& o) : Base_Data(o), database(o.database) {}

    void OnObjectInited() override;
};
