#include "opponents/bosses/actions/Boss4_StraightBullets.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/projectiles/Bullet.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

Damager Boss4_StraightBullets::damager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

void Boss4_StraightBullets::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    } else {
        engine::LogWarningOnce("Boss4_StraightBullets.skeleton", "{}: no skeleton, the volley never fires", gameObject().Path());
    }
}

float Boss4_StraightBullets::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 4.0f;
}

engine::Routine Boss4_StraightBullets::IEAction() {
    action = true;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& state = skeleton->state();
        const float duration = state.SetAnimation(1, stateAttack, false).duration();
        state.AddEmptyAnimation(1, 0.2f, duration);
        co_await engine::WaitForSeconds(duration);
    }
    action = false;
}

void Boss4_StraightBullets::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() == stateAttack) Fire();
}

void Boss4_StraightBullets::Fire() {
    engine::Transform& muzzle = posAttack ? *posAttack : transform();
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 centre = transform().position();
    if (engine::GameObject* shot = PoolingManager::GetObjectPooled(bulletSource, muzzle.position())) {
        if (auto* bullet = shot->GetComponent<Bullet>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            bullet->Fire(BossAim::FromCentre(centre, hero ? hero->transform().position() : centre));
        }
    }
    AudioManager::PlaySoundStatic("strong_shoots");
}

void Boss4_StraightBullets::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!action || !body || !hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
