#include "opponents/bosses/actions/Boss2_StraightBullet.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/projectiles/BulletBoss2.h"

Damager Boss2_StraightBullet::damager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

float Boss2_StraightBullet::Action() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        engine::LogWarningOnce("Boss2_StraightBullet.skeleton", "{}: no skeleton, the volley never fires", gameObject().Path());
        return 4.0f;
    }
    if (!listening_) {
        listening_ = true;
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    }
    canRotate = true;
    engine::AnimationState& state = skeleton->state();
    const float duration = state.SetAnimation(1, stateAttack, false).duration();
    state.AddEmptyAnimation(1, 0.2f, duration);
    return 4.0f;
}

void Boss2_StraightBullet::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() == stateAttack) Fire();
}

void Boss2_StraightBullet::Fire() {
    canRotate = false;
    engine::Transform& muzzle = posAttack ? *posAttack : transform();
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 centre = transform().position();
    if (engine::GameObject* shot = PoolingManager::GetObjectPooled(bulletSource, muzzle.position())) {
        if (auto* bullet = shot->GetComponent<BulletBoss2>()) {
            bullet->damager = damager();
            bullet->layerTarget = layerTarget;
            bullet->Fire(BossAim::FromCentre(centre, hero ? hero->transform().position() : centre));
        }
    }
    AudioManager::PlaySoundStatic("boss2_attack2");
}

void Boss2_StraightBullet::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!canRotate || !body || !hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
