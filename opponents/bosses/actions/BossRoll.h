#pragma once
// The roll of bosses 5, 7 and 11: an arrow shows the way while the boss turns toward the hero for
// 1 s; then it doubles its body, stands up and rolls straight to where the hero stood when the
// roll began, and rolls back into its stance. The contact attack does the hurting, twice as far
// while the body is doubled.
#include <string>

#include "battle/damage/IObjectDestroyed.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class BossRoll : public engine::Behaviour, public IBossAction, public IObjectDestroyed {
public:
    // Game seconds after which a roll stops, arrived or not.
    static constexpr float kMaxRoll = 5.0f;

    engine::Ref<engine::Transform> body;
    std::string stateUp;
    std::string stateRoll;
    std::string stateBack;
    engine::Ref<engine::GameObject> arrowWarning;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    // Unset: the boss's own.
    engine::Ref<engine::CircleCollider2D> colliderCircle;
    float speed = 10.0f;
    bool action = false;
    float colRadius = 0.0f;

    // The current run's target and the game time its roll began.
    const engine::Vector3& rollTarget() const { return target_; }
    float rollStart() const { return t0_; }

    bool CanAction() override { return true; }
    float Action() override;
    void OnObjectDestroyed() override;
    void Awake() override;
    void Update() override;

protected:
    explicit BossRoll(float pace) : pace_(pace) {}

private:
    engine::Routine IEAction();
    // Plays `name` once on track 2, falling back after it, and waits for its length.
    engine::Routine Play(const std::string& name);

    float pace_;
    engine::Vector3 target_;
    float t0_ = 0.0f;
};
