#pragma once
// A burning shot that flies a bent arc to a point and blows up there: everything in range takes
// its packet, and what can burn is set on fire. It cannot be shot down.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/movement/PathMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class BulletCurve : public Base_FindTarget {
public:
    static constexpr float kBurnSeconds = 2.0f;
    static constexpr float kStep = 0.01f;

    struct Def {
        engine::TemplateRef explosiveSource{};
        float speed = 6.0f;
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        speed = def.speed;
    }

    engine::TemplateRef explosiveSource;
    float speed = 6.0f;
    // Sideways offset of the arc's middle control point, to the left of the flight when positive.
    float curve = 0.0f;
    float Range = 2.0f;
    Damager damager;
    engine::Ref<PathMovement> pathMovement;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point);
    void Explosive();
    void DestroyObj();
    void OnNext(const engine::Vector3& next);

    void Awake() override;
};
