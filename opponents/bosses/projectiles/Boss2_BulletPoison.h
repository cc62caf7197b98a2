#pragma once
// The second boss's poison ball: it flies over everything to its mark, hurts what stands within
// `Range` of it as it lands and leaves a poison pool there for 8 s. It cannot be shot down.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class Boss2_BulletPoison : public Base_FindTarget {
public:
    static constexpr float kPoolSeconds = 8.0f;

    struct Def {
        engine::TemplateRef explosiveSource{};
        engine::TemplateRef poisonSource{};
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        poisonSource = def.poisonSource;
    }

    engine::TemplateRef explosiveSource;
    engine::Ref<PointerMovement> pointerMovement;
    Damager damager;
    float Range = 1.0f;
    engine::TemplateRef poisonSource;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    // Straight to the point itself.
    void Fire(const engine::Vector3& point);
    // The landing.
    void DestroyBullet();

    void Awake() override;
};
