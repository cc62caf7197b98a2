#pragma once
// A small snowball: it passes through what it hits, hurting and pushing it, and bursts over two
// units at a blocking collider, at the end of its flight or when shot down.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class BulletSnow : public Base_FindTarget, public IDamageable {
public:
    static constexpr float kBurst = 2.0f;
    static constexpr float kPush = 200.0f;

    struct Def {
        engine::TemplateRef explosiveSource{};
    };
    void Apply(const Def& def) { explosiveSource = def.explosiveSource; }

    engine::TemplateRef explosiveSource;
    engine::Ref<PointerMovement> pointerMovement;
    Damager damager;

    engine::Vector2 posCheck() const override;
    float range() const override { return kBurst; }

    // 20 units toward the point.
    virtual void Fire(const engine::Vector3& point);
    // The burst: every target within two units takes the packet, then the ball is gone.
    virtual void DestroyBullet();
    void TakeDamage(Damager* damager) override;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    virtual void OnTarget(engine::Collider2D& other);
    virtual void OnBlock() { DestroyBullet(); }
    void Hit(engine::Collider2D& other);
    void Burst();
};
