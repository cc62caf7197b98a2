#pragma once
// The heavy melee of the first three bosses: mark the hero's spot, turn toward it for 1.5 s, leap
// with the rigid-body mover and slam when the attack animation reaches its event, hurting what
// stands within 3.5 of a fixed point of the body. The six leap actions differ only in their speed,
// their pace and what their slam does.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectDestroyed.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class BossLeapSlam : public Base_FindTarget, public IBossAction, public IObjectDestroyed {
public:
    static constexpr float kRange = 3.5f;
    static constexpr float kWindUp = 1.5f;

    // Unset: the boss root.
    engine::Ref<engine::Transform> posCenterArea;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::Transform> body;
    engine::TemplateRef warningObject;
    engine::TemplateRef landBrokenSource;
    float damage = 1000.0f;
    engine::Ref<CharacterPointerMovement> movement;
    engine::Vector3 posMove;
    bool rotate = false;
    engine::Ref<engine::GameObject> warning;

    // Where a leap from `boss` toward `hero` stops: `reach` short of the hero on the line
    // between them, or the boss's own place when the hero is already that close.
    static engine::Vector3 LeapTarget(const engine::Vector3& boss, const engine::Vector3& hero, float reach);

    engine::Vector2 posCheck() const override;
    float range() const override { return kRange; }
    bool CanAction() override { return true; }
    float Action() override;
    void OnObjectDestroyed() override { FreeWarning(); }
    void FreeWarning();
    Damager NewDamager();

    void Awake() override;
    void Update() override;

protected:
    BossLeapSlam(float speedFactor, float pace) : speedFactor_(speedFactor), pace_(pace) {}

    // The leap's speed factor on the mover.
    virtual float SpeedFactor() const { return speedFactor_; }
    virtual bool ScalesWarning() const { return true; }
    // Just before the mover starts.
    virtual void OnLeap() {}
    // The whole of what one event of the attack animation does.
    virtual void Slam();
    virtual engine::Routine IEAction();
    // Hurts every target in the circle with a fresh packet of this action.
    virtual void AreaHit();
    // The landing effect at the area centre, the shake and the crash.
    void SlamAftermath(bool landing);
    void ComputeLeapTarget();
    void PlayAttack();

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);

    float speedFactor_;
    float pace_;
};
