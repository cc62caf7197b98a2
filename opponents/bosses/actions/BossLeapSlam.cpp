/*
 * Runs the leap as one coroutine: fix the target, show the warning, turn during the wind-up, then
 * start the attack clip and the mover together. The slam hangs on the clip's event, not on the
 * mover's arrival, so damage lands wherever the area centre is at that moment. Update does the
 * turning while rotate is set, using the posMove that the coroutine computed. The warning is held
 * until the move ends, the boss is destroyed or the next action begins.
 */
#include "opponents/bosses/actions/BossLeapSlam.h"

#include "battle/camera/CameraVibrate.h"
#include "battle/damage/BossDamagerCaculate.h"
#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

engine::Vector3 BossLeapSlam::LeapTarget(const engine::Vector3& boss, const engine::Vector3& hero, float reach) {
    const engine::Vector3 away = boss - hero;
    const float distance = away.magnitude();
    // The zero test keeps the division below valid even for a reach under zero.
    if (distance == 0.0f || distance <= reach) return boss;
    // With the boss at (10, 0), the hero at (0, 0) and a reach of 4, the factor is 0.4 and the
    // leap stops at (4, 0).
    return hero + away * (reach / distance);
}

engine::Vector2 BossLeapSlam::posCheck() const {
    const engine::Vector3 p = posCenterArea ? posCenterArea->position() : transform().position();
    return {p.x, p.y};
}

Damager BossLeapSlam::NewDamager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

void BossLeapSlam::Awake() {
    movement = GetComponent<CharacterPointerMovement>();
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    }
}

float BossLeapSlam::Action() {
    // Stopping here skips the old run's last step; IEAction therefore clears any warning left over
    // before it shows a new one.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return pace_;
}

void BossLeapSlam::FreeWarning() {
    if (engine::GameObject* shown = warning.Get(); shown && shown->activeSelf()) shown->SetActive(false);
    // The reference is dropped as well as hidden, so a later call can't switch off a pooled object
    // that has since gone to another user.
    warning = nullptr;
}

void BossLeapSlam::ComputeLeapTarget() {
    const engine::Vector3 b = transform().position();
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 c = posCenterArea ? posCenterArea->position() : b;
    // The reach is the distance from the boss root to the area centre, so a centre lying toward
    // the hero ends up on the hero. Without posCenterArea it is 0 and the root itself goes to the
    // hero's spot.
    posMove = hero ? LeapTarget(b, hero->transform().position(), (c - b).magnitude()) : b;
}

void BossLeapSlam::PlayAttack() {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& state = skeleton->state();
        const float duration = state.SetAnimation(1, stateAttack, false).duration();
        // The empty animation is queued a full clip length later with no mix, freeing track 1 as
        // the attack ends.
        state.AddEmptyAnimation(1, 0.0f, duration);
    }
}

engine::Routine BossLeapSlam::IEAction() {
    // Must come before rotate is set, since Update aims at posMove. The target is not refreshed
    // after the wind-up, so a hero who moves away in that time is not followed.
    ComputeLeapTarget();
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 h = hero ? hero->transform().position() : transform().position();
    FreeWarning();
    if (engine::GameObject* mark = PoolingManager::GetObjectPooled(warningObject, h)) {
        warning = mark;
        if (ScalesWarning()) mark->transform().SetLocalScale({range(), range(), range()});
    }
    rotate = true;
    co_await engine::WaitForSeconds(kWindUp);
    rotate = false;
    AudioManager::PlaySoundStatic("boss1_attack1");
    PlayAttack();
    OnLeap();
    if (CharacterPointerMovement* mover = movement.Get()) {
        mover->SetDestination(posMove, {}, SpeedFactor());
        // Waits for the mover alone; the attack clip may end before or after this.
        co_await engine::WaitUntil([mover] { return !mover->moving(); });
    }
    FreeWarning();
}

void BossLeapSlam::AreaHit() {
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) {
            Damager hit = NewDamager();
            damageable->TakeDamage(&hit);
        }
    }
}

void BossLeapSlam::SlamAftermath(bool landing) {
    // A slam that passes false skips the landing effect but keeps the shake and the sound.
    if (landing) {
        const engine::Vector2 c = posCheck();
        if (engine::GameObject* effect = PoolingManager::GetObjectPooled(landBrokenSource, engine::Vector3(c.x, c.y, 0.0f))) {
            effect->transform().SetLocalScale({range(), range(), range()});
        }
    }
    CameraVibrate::Vibrate(1.0f);
    AudioManager::PlaySoundStatic("boss1_attack2");
}

void BossLeapSlam::Slam() {
    AreaHit();
    SlamAftermath(true);
}

void BossLeapSlam::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // Events from other clips on the same skeleton arrive here too and must not slam.
    if (entry.animationName() != stateAttack) return;
    Slam();
}

void BossLeapSlam::Update() {
    if (!rotate || !body) return;
    const engine::Vector3 b = transform().position();
    // Depth is left out, so only the offset in the plane decides whether there is a direction to
    // turn to.
    const engine::Vector3 d(posMove.x - b.x, posMove.y - b.y, 0.0f);
    // A target on the boss itself turns the body back to the base direction.
    const engine::Vector3 aim = d.magnitude() > 0.00001f ? b + d : b;
    BossAim::TurnToward(*body, b, aim, engine::Time::deltaTime() * 5.0f, 0.0f);
}
