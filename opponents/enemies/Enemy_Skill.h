#pragma once
// The base of an enemy's skill: its damage grows with the stage and the difficulty once, when the
// enemy first runs, and every packet it hands out is softened by the upgrade against ranged
// enemies. The effect of a use comes on the events of the skill's own animation, so the
// animation decides when it lands.
#include <cstdint>
#include <string>

#include "battle/damage/Damager.h"
#include "battle/damage/IObjectInit.h"
#include "battle/enemy/Enemy_Affect.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Enemy_Skill : public engine::Behaviour, public IObjectInit {
public:
    std::uint32_t layerTarget = 0;
    float damage = 1000.0f;
    // Seconds between uses.
    float timeAttack = 10.0f;
    float damageCurrent = 0.0f;
    std::string stateAttack;
    // Unset: the first skeleton among the enemy's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Enemy_Affect> affect;

    // The stage and difficulty factor: 1 on stage 1 at normal, x1.2 per stage above it.
    static float ScaledDamage(float damage);
    // A new packet per use.
    Damager damager();
    // Not frozen.
    virtual bool canAction() const;

    void OnObjectInited() override {}
    void Awake() override;
    void Start() override;

    // The standard loop: wait, wait for the thaw, play the attack once on `track` and wait it out.
    static engine::Routine IEStandard(engine::Ref<engine::SkeletonAnimator> skeleton, engine::Ref<Enemy_Affect> affect,
                                      std::string state, int track, float mix, float timeAttack);
    // Plays `state` once on `track`, the empty animation after it; its length, 0 without a skeleton.
    static float PlayOnce(engine::SkeletonAnimator* skeleton, const std::string& state, int track, float mix);

protected:
    // Once per event of `stateAttack`.
    virtual void OnAttackEvent() {}
    // The hero's position, or the enemy's own without a hero.
    engine::Vector3 HeroPosition() const;

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
};
