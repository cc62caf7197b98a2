#pragma once
// The damage intake every fighter shares. Subclasses change the packet first (the hero's misses,
// the boss's damage raise) and then run this intake.
#include "battle/damage/Base_Data.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/IDamageable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Signal.h"

class Base_TakeDamage : public engine::Behaviour, public IDamageable {
public:
    engine::Signal<> onKnockedDown;
    engine::Signal<> onHitted;
    // Of the same object, found when it is created.
    engine::Ref<Base_Data> data;
    engine::Ref<Base_Shield> shield;

    // Dropped on a dead fighter, without a packet, or while shielded. A negative amount heals.
    void TakeDamage(Damager* damager) override;
    void Awake() override;

    // Straight to the ground, without a hit.
    void KnockedDown();

protected:
    // The scale the hit effect needs to fit the fighter.
    float EffectScale() const;
};
