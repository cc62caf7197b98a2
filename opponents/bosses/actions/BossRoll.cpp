/*
 * Drives the roll by moving the transform directly, frame by frame, from one coroutine. The action
 * flag tells Update when to turn the body: on during the warning and stand-up, off while rolling,
 * on again for the return. The collider radius read in Awake is the base for every change, and
 * both the end of the run and OnObjectDestroyed put it back.
 */
#include "opponents/bosses/actions/BossRoll.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

namespace {
float Distance2D(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector2(a.x - b.x, a.y - b.y).magnitude(); }
}  // namespace

void BossRoll::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (!colliderCircle) colliderCircle = GetComponent<engine::CircleCollider2D>();
    // Read once, before any roll can enlarge the collider.
    if (engine::CircleCollider2D* col = colliderCircle.Get()) colRadius = col->radius();
}

float BossRoll::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return pace_;
}

void BossRoll::OnObjectDestroyed() {
    if (engine::CircleCollider2D* col = colliderCircle.Get()) col->SetRadius(colRadius);
}

engine::Routine BossRoll::Play(const std::string& name) {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) co_return;
    const float duration = skeleton->state().SetAnimation(2, name, false).duration();
    skeleton->state().AddEmptyAnimation(2, 0.0f, duration);
    // Callers await this routine, so the next step starts only after the clip; without a skeleton
    // it ends at once.
    co_await engine::WaitForSeconds(duration);
}

engine::Routine BossRoll::IEAction() {
    action = true;
    if (engine::GameObject* arrow = arrowWarning.Get()) arrow->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    // Doubles the stored radius, not the current one, so a roll restarted halfway still gives 1.0
    // from a base of 0.5 rather than 2.0.
    if (engine::CircleCollider2D* col = colliderCircle.Get()) col->SetRadius(colRadius * 2.0f);
    co_await Play(stateUp);
    if (engine::GameObject* arrow = arrowWarning.Get()) arrow->SetActive(false);
    action = false;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Taken after the stand-up and then kept, so the roll can be sidestepped. With no hero the
    // target is the boss's own place and the loop below doesn't run.
    target_ = hero ? hero->transform().position() : transform().position();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().SetAnimation(2, stateRoll, true);
        // The looping clip has no end of its own, so the travel time sets it: 20 units at speed 10
        // queue the empty animation after 2 s.
        skeleton->state().AddEmptyAnimation(2, 0.0f, Distance2D(transform().position(), target_) / speed);
    }
    t0_ = engine::Time::time();
    // The time limit ends rolls that can't arrive: at speed 10, a target 60 units away is given up
    // after about 50.
    while (Distance2D(transform().position(), target_) > 0.1f && engine::Time::time() - t0_ < kMaxRoll) {
        // MoveTowards stops at the target, so a long frame can't overshoot and make the boss swing
        // back and forth.
        transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), target_, speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    action = true;
    co_await Play(stateBack);
    if (engine::CircleCollider2D* col = colliderCircle.Get()) col->SetRadius(colRadius);
    action = false;
}

void BossRoll::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!action || !body || !hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
