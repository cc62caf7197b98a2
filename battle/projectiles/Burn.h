#pragma once
// A burning or poison area: from Action on it hurts every target within `Range` at once and every
// 0.1 s while its particles play (`timeLife`), and it leaves play half a second later, once the
// particles have faded.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

class Burn : public Base_FindTarget {
public:
    static constexpr float kTick = 0.1f;
    static constexpr float kFade = 0.5f;

    Damager damager;
    float Range = 1.0f;
    float timeLife = 1.0f;
    engine::Ref<engine::ParticleSystem> particle;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Action();
    void Attack();

    void Awake() override;

private:
    static engine::Routine IEAttack(Burn* self, int ticks);
};
