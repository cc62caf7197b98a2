#pragma once
// The shared long charge: aim for 2 s, rage, then charge at up to 20 units a second for 6 s of
// moving time, slowing over the last 2 s. A wall ahead stops the boss, which re-aims at the hero
// and charges on. The contact attack does the hurting.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/actions/BossCharge.h"

class Boss_GoreReflection : public BossCharge {
public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kLength = 6.0f;

    std::uint32_t layerWall = 0;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::CircleCollider2D> col;

    float Action() override;
    void Awake() override { col = GetComponent<engine::CircleCollider2D>(); }

protected:
    engine::Transform* Aiming() const override { return body.Get(); }

private:
    engine::Routine IEAction();
    void Play(const char* state);
    void Step(const engine::Vector2& direction, float t);
    engine::Vector2 DirectionTo(const engine::Vector3& target) const;
};
