#pragma once
// Woodie's rain of arrows (bulletRain): once taken, a rain area falls 3 units from the hero
// toward the gun's target and rains on it for the level's duration; the next rain comes
// (duration + 5) seconds after. Taking any talent ends the wait, so a rain comes at once.
#include <cstdint>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/BulletRainDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Woodie_Attack;

class BulletRain_Attack : public TalentWeapon<BulletRainDatabase, TalentID::bulletRain> {
public:
    struct Def {
        engine::TemplateRef bulletRainSource{};
        std::uint32_t layerTarget = 0;
        Woodie_Attack* woodie_Attack = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        bulletRainSource = def.bulletRainSource;
        layerTarget = def.layerTarget;
        woodie_Attack = def.woodie_Attack;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kRest = 5.0f;
    static constexpr float kAhead = 3.0f;

    engine::TemplateRef bulletRainSource{};
    std::uint32_t layerTarget = 0;
    engine::Ref<Woodie_Attack> woodie_Attack;
    float sizeBulletRain = 0.0f;
    float duration = 0.0f;

    float timeAttack() const override { return timeAttackMultiply * (duration + kRest); }
    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;

protected:
    void OnLevel(int level) override;
    void OnAnyTalent() override { ResetAttack(); }

private:
    static engine::Routine IERain(BulletRain_Attack* self);
};
