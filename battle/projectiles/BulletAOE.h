#pragma once
// A bullet that explodes where it meets a blocking collider, hurting every target around it;
// touching targets on the way does nothing, and arriving without a block ends it quietly.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class BulletAOE : public Base_FindTarget {
public:
    Damager damager;
    float Range = 1.0f;
    engine::TemplateRef explosiveSource;
    engine::Ref<PointerMovement> movement;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
