#pragma once
// The slash ring (slashVortex): at every reload of its level a ring of slashing particles is let
// loose around the hero; every target a particle strikes takes the ring's packet of that attack.
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/SlashVortexDatabase.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

class SlashVortex : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    std::uint32_t layerTarget = 0;
    Damager damager;

    void Awake() override;
    void OnParticleCollision(engine::GameObject& other) override;
};

class SlashVortex_Attack : public TalentWeapon<SlashVortexDatabase, TalentID::slashVortex> {
public:
    struct Def {
        engine::GameObject* slashObj = nullptr;
        SlashVortex* slashVortex = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        slashObj = def.slashObj;
        slashVortex = def.slashVortex;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    engine::Ref<engine::GameObject> slashObj;
    engine::Ref<SlashVortex> slashVortex;
    float timeLoad = 0.0f;
    float damageRatio = 1.0f;

    float timeAttack() const override { return timeAttackMultiply * timeLoad; }
    Damager damager() override { return Packet(damageRatio); }
    void Attack() override;

protected:
    void OnLevel(int level) override;
};
