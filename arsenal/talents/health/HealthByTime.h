#pragma once
// Health by time (healthByTime): taking it heals a share of max HP at once, and every reload
// heals the same share again; the first pick therefore heals twice (the pick, then the first
// attack in the next frame).
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/HealByTimeDataBase.h"
#include "engine/object/Ref.h"

class Hero_Heal;

class HealthByTime : public TalentWeapon<HealByTimeDataBase, TalentID::healthByTime> {
public:
    engine::Ref<Hero_Heal> heal;

    void Attack() override;
    void Awake() override;

protected:
    void OnLevel(int level) override;

private:
    void HealShare(int level);
};
