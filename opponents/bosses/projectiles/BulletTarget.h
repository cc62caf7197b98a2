#pragma once
// A homing boss bullet: it follows its target, hurting what it touches on the way without
// stopping, and ends on reaching the target's centre, at a blocking collider, after `timeLife`
// or when shot down, with a burst where it ends. Damage comes only from touching.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/TargetMovement.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BulletTarget : public engine::Behaviour, public IDamageable {
public:
    struct Def {
        engine::TemplateRef explosiveSource{};
        float timeLife = 5.0f;
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        timeLife = def.timeLife;
    }

    engine::TemplateRef explosiveSource;
    engine::Ref<TargetMovement> targetMovement;
    std::uint32_t layerTarget = 0;
    Damager damager;
    float timeLife = 5.0f;

    virtual void Fire(engine::Transform& target);
    void DestroyBullet();
    // Shot down by the hero's side.
    void TakeDamage(Damager* damager) override;

    void Awake() override;
    // A pending end belongs to the flight that scheduled it, never to the copy's next one.
    void OnDisable() override { CancelInvoke("DestroyBullet"); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Home(engine::Transform& target);
    // Whether a hit on the way also shows the burst.
    virtual bool BurstOnHit() const { return true; }
};
