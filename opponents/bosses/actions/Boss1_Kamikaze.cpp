/*
 * Runs a marked jump onto the hero's spot as one coroutine, with damage dealt from two other
 * places. IEAction fixes the target, places the warning and arms the body through isCastSkill;
 * OnCollisionEnter2D then hurts what the armed body touches, while AnimationState_Event hurts what
 * FindTargets returns when the attack clip raises an event. FreeWarning hides a held mark and
 * disarms the body with it, at the end of a jump, at the start of the next and from
 * OnObjectDestroyed.
 */
#include "opponents/bosses/actions/Boss1_Kamikaze.h"

#include "battle/camera/CameraVibrate.h"
#include "battle/damage/BossDamagerCaculate.h"
#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/actions/BossLeapSlam.h"

engine::Vector2 Boss1_Kamikaze::posCheck() const {
    const engine::Vector3 p = posCenterArea ? posCenterArea->position() : transform().position();
    return {p.x, p.y};
}

// Called once for each damaged target: TakeDamage gets a pointer, so a target that alters its
// packet cannot change the next one's.
Damager Boss1_Kamikaze::NewDamager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

void Boss1_Kamikaze::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    }
}

float Boss1_Kamikaze::Action() {
    // A restart cuts the old routine off before its closing FreeWarning, which is why IEAction
    // calls that again near its start. An undisturbed run needs about 2 s, 1.5 s of turning and
    // 0.5 s in the air.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 5.0f;
}

void Boss1_Kamikaze::FreeWarning() {
    if (!warning) return;
    isCastSkill = false;
    if (engine::GameObject* shown = warning.Get(); shown->activeSelf()) shown->SetActive(false);
    // Dropping the reference makes a second call do nothing, and keeps a pooled mark that has
    // since been reused elsewhere from being switched off.
    warning = nullptr;
}

engine::Routine Boss1_Kamikaze::IEAction() {
    const engine::Vector3 b = transform().position();
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 p = hero ? hero->transform().position() : b;
    const engine::Vector3 c = posCenterArea ? posCenterArea->position() : b;
    // posMove only steers the turning in Update; the jump itself goes to pos. The last argument is
    // the distance from the root to the area's centre, 0 when no centre is set.
    posMove = BossLeapSlam::LeapTarget(b, p, (c - b).magnitude());
    // Has to run before the new mark is stored and the body armed, since it would otherwise hide
    // that mark and clear isCastSkill for this jump.
    FreeWarning();
    if (engine::GameObject* mark = PoolingManager::GetObjectPooled(warningObject, p)) {
        warning = mark;
        mark->transform().SetLocalScale({kRange, kRange, kRange});
    }
    pos = p;
    isCastSkill = true;
    rotate = true;
    co_await engine::WaitForSeconds(1.5f);
    rotate = false;
    AudioManager::PlaySoundStatic("boss1_attack1");
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        const float duration = skeleton->state().SetAnimation(1, stateDown, false).duration();
        skeleton->state().AddEmptyAnimation(1, 0.0f, duration);
    }
    // A straight ground track under a high arc, landing on whole units.
    co_await engine::Tween::LocalJump(transform(), pos, kJumpHeight, 1, kJumpTime, true);
    // The landing's contact comes with the next physics step: the body stays armed for it, so a
    // hero still on the mark is crashed into.
    co_await engine::NextFrame();
    FreeWarning();
}

void Boss1_Kamikaze::Crash() {
    if (engine::GameObject* effect = PoolingManager::GetObjectPooled(landBrokenSource, pos)) {
        effect->transform().SetLocalScale({kRange, kRange, kRange});
    }
    CameraVibrate::Vibrate(1.0f);
    AudioManager::PlaySoundStatic("boss1_attack2");
}

void Boss1_Kamikaze::OnCollisionEnter2D(const engine::Collision2D& c) {
    // isCastSkill stays set after a hit, so a second object touched before FreeWarning is hurt as
    // well. One in the target layer without IDamageable takes no damage but still sets off the
    // crash.
    if (!c.collider || !isCastSkill) return;
    engine::GameObject& other = c.collider->gameObject();
    if (!GameExtension::EqualsLayer(other, layerTarget)) return;
    if (auto* damageable = other.GetComponent<IDamageable>()) {
        Damager hit = NewDamager();
        damageable->TakeDamage(&hit);
    }
    Crash();
}

void Boss1_Kamikaze::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    const engine::Vector2 c = posCheck();
    if (engine::GameObject* effect = PoolingManager::GetObjectPooled(landBrokenSource, engine::Vector3(c.x, c.y, 0.0f))) {
        effect->transform().SetLocalScale({kRange, kRange, kRange});
    }
    // The listener hears every clip of this skeleton: the effect above appears for any event,
    // while the damage, shake and sound below belong to stateAttack alone.
    if (entry.animationName() != stateAttack) return;
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) {
            Damager hit = NewDamager();
            damageable->TakeDamage(&hit);
        }
    }
    CameraVibrate::Vibrate(1.0f);
    AudioManager::PlaySoundStatic("boss1_attack2");
}

void Boss1_Kamikaze::Update() {
    if (!rotate || !body) return;
    const engine::Vector3 b = transform().position();
    // The offset is flattened to keep the boss's own z: from (1, 1, 5) with posMove (4, 5, 0) it
    // is (3, 4, 0), length 5, and the point turned to is (4, 5, 5).
    const engine::Vector3 d(posMove.x - b.x, posMove.y - b.y, 0.0f);
    BossAim::TurnToward(*body, b, d.magnitude() > 0.00001f ? b + d : b, engine::Time::deltaTime() * 5.0f, 0.0f);
}
