/*
 * Drops a rain of warning marks around the boss, triggered by the attack animation's event and not
 * by the start of the move. Action plays the animation; the event then starts two coroutines, one
 * placing marks at a fixed interval and one ending that after timeAction. While the animation
 * lasts, Update turns the body toward the hero.
 */
#include "opponents/bosses/actions/Boss10_CallRoket.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/projectiles/Boss10_SpawnMetoer.h"

Damager Boss10_CallRoket::damager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

void Boss10_CallRoket::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { AnimationState_Event(entry, e); });
    }
}

float Boss10_CallRoket::Action() {
    // Also ends a rain still falling, together with its stopper; an old stopper left alive would
    // read the new handle and cut the next rain short.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 6.0f;
}

engine::Routine Boss10_CallRoket::IEAction() {
    action = true;
    float duration = 0.0f;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& s = skeleton->state();
        duration = s.SetAnimation(1, stateAttack, false).duration();
        // Track 1 is emptied as soon as the attack ends, without a mix.
        s.AddEmptyAnimation(1, 0.0f, duration);
    }
    co_await engine::WaitForSeconds(duration);
    action = false;
}

void Boss10_CallRoket::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() != stateAttack) return;
    *rain_ = StartCoroutine(IERain());
    StartCoroutine(IEStopRain());
}

engine::Routine Boss10_CallRoket::IERain() {
    while (true) {
        // The mark comes before the wait, so the first one appears as soon as the rain starts.
        SpawnMark();
        co_await engine::WaitForSeconds(kEvery);
    }
}

engine::Routine Boss10_CallRoket::IEStopRain() {
    co_await engine::WaitForSeconds(timeAction);
    // The rain loop has no end of its own and relies on this stop.
    StopCoroutine(*rain_);
}

void Boss10_CallRoket::SpawnMark() {
    const float rad = engine::Random::RangeHalfOpen(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    // The distance is signed: an angle of 90 degrees with -3 puts the mark 3 units below the boss.
    // Because it is drawn evenly along the line, marks lie denser near the boss than at the rim.
    const float distance = engine::Random::Range(-kReach, kReach);
    const engine::Vector3 at = transform().position() + engine::Vector3(engine::Mathf::Cos(rad), engine::Mathf::Sin(rad), 0.0f) * distance;
    engine::GameObject* mark = PoolingManager::GetObjectPooled(warningSource, at);
    if (auto* warning = mark ? mark->GetComponent<Boss10_SpawnMetoer>() : nullptr) {
        warning->damager = damager();
        warning->pos = at;
    }
}

void Boss10_CallRoket::Update() {
    // The flag covers the attack animation alone, so the body stops following the hero when that
    // ends, even if marks are still falling.
    if (!action || !body) return;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
