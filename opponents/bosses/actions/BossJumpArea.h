#pragma once
// What the two skeletal jumps share: a landing hit within 4.5 of the boss, reduced for bosses,
// and the animation events they listen to.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class BossJumpArea : public Base_FindTarget, public IBossAction {
public:
    static constexpr float kRange = 4.5f;

    float damage = 1000.0f;
    std::string stateUp;
    std::string stateDown;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::TemplateRef warningSource;
    engine::Ref<engine::GameObject> shadowObj;
    engine::TemplateRef landBreakSource;
    engine::Vector3 posJump;

    engine::Vector2 posCheck() const override;
    float range() const override { return kRange; }
    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;

protected:
    explicit BossJumpArea(float pace) : pace_(pace) {}

    virtual engine::Routine IEAction() = 0;
    virtual void OnUp() {}
    virtual void OnDown() {}
    void AreaHit();
    // Plays `name` on track 2 once and returns its length.
    float Play(const std::string& name);
    engine::Vector3 HeroPosition() const;

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);

    float pace_;
};
