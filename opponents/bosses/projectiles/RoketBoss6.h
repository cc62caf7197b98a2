#pragma once
// Boss 6's rocket: after a tenth of a second it flies straight at its mark, hurting whatever it
// passes through on the way, and bursts there over 3 units. Its damage is its own, unsoftened.
#include "battle/damage/Base_FindTarget.h"
#include "battle/movement/PointerMovement.h"
#include "core/helpers/GameExtension.h"
#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"

class RoketBoss6 : public Base_FindTarget {
public:
    static constexpr float kBlast = 3.0f;

    engine::TemplateRef explosiveSource;
    float damage = 1000.0f;
    engine::Ref<PointerMovement> movement;

    engine::Vector2 posCheck() const override { return GameExtension::ToPosition2D(transform().position()); }
    float range() const override { return kBlast; }

    void Fire(const engine::Vector3& target);
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IEFire(engine::Vector3 target);
    void Arrive();
    void Burst();
};
