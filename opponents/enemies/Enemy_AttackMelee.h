#pragma once
// The melee strike: on its attack's event every target near its striking point takes the strike's
// stage-scaled damage. It is close combat, so the upgrade against ranged enemies does not soften
// it.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectInit.h"
#include "battle/enemy/Enemy_Affect.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Transform.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Enemy_AttackMelee : public Base_FindTarget, public IObjectInit {
public:
    float damage = 1000.0f;
    float timeAttack = 10.0f;
    float Range = 1.0f;
    float damageCurrent = 0.0f;
    std::string stateAttack;
    // Unset: the enemy itself.
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Enemy_Affect> affect;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
    bool canAction() const;

    void OnObjectInited() override;
    void Awake() override;
    void Start() override;

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
};
