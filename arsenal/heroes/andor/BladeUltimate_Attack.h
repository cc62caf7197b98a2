#pragma once
// Andor's blade burst (bladeUltimate): for `duration` seconds a slash flies out every `timeSpawn`,
// each turned 100 degrees further than the last, so the burst sweeps all around the hero. The
// next burst comes no sooner than its end and (duration + 5) seconds after its start.
#include <cstdint>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/BladeUltimateDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Andor_Skill;

class BladeUltimate_Attack : public TalentWeapon<BladeUltimateDatabase, TalentID::bladeUltimate> {
public:
    struct Def {
        engine::TemplateRef bladeUltimateSource{};
        std::uint32_t layerTarget = 0;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        bladeUltimateSource = def.bladeUltimateSource;
        layerTarget = def.layerTarget;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kRest = 5.0f;
    static constexpr float kSlashReach = 5.0f;

    engine::TemplateRef bladeUltimateSource{};
    std::uint32_t layerTarget = 0;
    float rangeChainSaw = 1.0f;
    float sizeChainSaw = 1.0f;
    float timeSpawn = 0.5f;
    float duration = 0.0f;
    engine::Ref<Andor_Skill> skill;

    float timeAttack() const override { return timeAttackMultiply * (duration + kRest); }
    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;

    void Awake() override;

protected:
    void OnLevel(int level) override;
    void OnAnyTalent() override { ResetAttack(); }

private:
    static engine::Routine IEBurst(BladeUltimate_Attack* self);
};
