#pragma once
// The close attack: walk to a point a few units short of the hero, turning toward the hero all
// the while, then slam; the animation's events hurt everything around a fixed point of the body.
// The walking bosses differ only in the numbers each passes in.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class BossWalkSlam : public Base_FindTarget, public IBossAction {
public:
    struct Tuning {
        float stopDistance = 3.0f;
        float radius = 3.0f;
        int track = 1;
        float mix = 0.0f;
        float turnRate = 3.0f;
        // Empty: a silent hit.
        std::string sound{};
        float pace = 3.0f;
    };

    float damage = 1000.0f;
    // Unset: the boss root.
    engine::Ref<engine::Transform> posCenterArea;
    engine::Ref<CharacterPointerMovement> movement;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::Transform> body;
    // While set the body turns toward the hero; a run cut short leaves it set until the next.
    bool action = false;

    const Tuning& tuning() const { return tuning_; }
    Damager damager() const;

    engine::Vector2 posCheck() const override;
    float range() const override { return tuning_.radius; }
    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;

protected:
    explicit BossWalkSlam(Tuning tuning) : tuning_(std::move(tuning)) {}

private:
    engine::Routine IEAction();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);

    Tuning tuning_;
    bool walking_ = false;
};
