#pragma once
// Black holes (blackHole): a volley drops the level's holes 2 units from the hero, one every
// 0.2 s at random whole-degree angles. A hole hurts everything inside it at once and then every
// `timeImpact` seconds while it lasts, and every beat starts a new pull of 2 units a second
// toward its centre on each target with a body, so a target caught by three beats is dragged at
// up to 6. A boss is never dragged, and a pull ends the frame its target falls.
#include <vector>

#include "arsenal/weapons/TalentWeapon.h"
#include "battle/damage/Base_FindTarget.h"
#include "core/tables/talents/BlackHoleDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

class BlackHole : public Base_FindTarget {
public:
    struct Def {
        std::vector<engine::ParticleSystem*> particles;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        particles.assign(def.particles.begin(), def.particles.end());
        layerTarget = def.layerTarget;
    }

    static constexpr float kPull = 2.0f;

    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    float Range = 1.0f;
    float timeLife = 1.0f;
    float timeImpact = 1.0f;
    Damager damager;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Action(const engine::Vector3& point);
    // The damage beat from the start.
    void Absorb();
    void SetDuration(float seconds);

private:
    void Beat();
    static engine::Routine IEPull(BlackHole* self, engine::Ref<engine::GameObject> target);
};

class BlackHole_Attack : public TalentWeapon<BlackHoleDatabase, TalentID::blackHole> {
public:
    struct Def {
        engine::TemplateRef blackHoleSource{};
        float timeImpact = 0.5f;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        blackHoleSource = def.blackHoleSource;
        timeImpact = def.timeImpact;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kGap = 0.2f;
    static constexpr float kDrop = 2.0f;

    engine::TemplateRef blackHoleSource{};
    float timeImpact = 0.5f;
    float range = 1.0f;
    int countBlackHole = 0;

    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;

protected:
    void OnLevel(int level) override;

private:
    static engine::Routine IEVolley(BlackHole_Attack* self);
};
