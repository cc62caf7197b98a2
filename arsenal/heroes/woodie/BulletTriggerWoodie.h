#pragma once
// One of Woodie's shots. It flies from where it was fired to a goal 20 units along its aim,
// growing from a fifth of its size to full size over its first quarter unit, with a short trail.
// What it touches on its target layers takes its one packet; a bouncing shot then flies on at
// the target it keeps (re-picked at random, anywhere on the field, whenever it is lost) instead
// of ending. It ends at its goal.
#include <cstdint>

#include "arsenal/heroes/woodie/Woodie_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/TrailRenderer.h"

class BulletTriggerWoodie : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TrailRenderer* trailRenderer = nullptr;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        trailRenderer = def.trailRenderer;
    }

    static constexpr float kSeek = 1000.0f;
    static constexpr float kGrowth = 0.5f;
    static constexpr float kTrailTime = 0.15f;
    static constexpr float kPush = 200.0f;

    std::uint32_t layerTarget = 0;
    engine::Ref<engine::TrailRenderer> trailRenderer;

    // Set by the shooter.
    Damager damager;
    bool canBounchy = false;
    // The shooter's woodieAttack level and its explosion values, carried for the explosions the
    // shots do not make yet.
    int limitBounchy = 0;
    float rangeExplosive = 0.0f;
    float ratioDamageExplosive = 0.0f;
    bool isHaveExplosive() const { return rangeExplosive > 0.0f; }

    engine::Vector3 root{};
    float distance = kGrowth;
    engine::Vector3 posGoal{};
    // Not forgotten between two flights from the pool.
    engine::Ref<engine::GameObject> target;
    engine::Ref<PointerMovement> pointerMovement;
    engine::Ref<Bullet_FindTarget> findTarget;

    // A flight from here to here + d (d in the plane, not normalised).
    void Fire(const engine::Vector2& d);

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Grow(const engine::Vector3& at);
};
