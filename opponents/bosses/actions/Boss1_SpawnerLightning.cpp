/*
 * Plays the attack animation and leaves the strikes to its event. Action opens the turning through
 * canRotate; the event closes it and starts IEStrikes, which spaces the strikes and passes each
 * spot to PlaceStrike. There the spot is adjusted for walls and the pooled mark is given its
 * layer, damage, enemies and range.
 */
#include "opponents/bosses/actions/Boss1_SpawnerLightning.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/actions/BossWallRule.h"
#include "opponents/bosses/projectiles/LightningSpawn_Boss1.h"

Damager Boss1_SpawnerLightning::damager() { return Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this}; }

void Boss1_SpawnerLightning::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { AnimationState_Event(entry, e); });
    }
}

float Boss1_SpawnerLightning::Action() {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& s = skeleton->state();
        const float duration = s.SetAnimation(1, stateAttack, false).duration();
        s.AddEmptyAnimation(1, 0.2f, duration);
    }
    canRotate = true;
    return 8.0f;
}

void Boss1_SpawnerLightning::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    // The listener hears the whole skeleton, so events of other clips are dropped by name;
    // otherwise they too would stop the turning and start strikes.
    if (entry.animationName() != stateAttack) return;
    canRotate = false;
    StartCoroutine(IEStrikes());
}

engine::Routine Boss1_SpawnerLightning::IEStrikes() {
    AudioManager::PlaySoundStatic("boss1_attack_thunder");
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Read once, before the first wait, so the later strikes scatter around the old spot even if
    // the hero runs. With no hero the boss's own position is used.
    const engine::Vector3 p = hero ? hero->transform().position() : transform().position();
    PlaceStrike(p);
    // The first strike aims at p itself; four more follow at 0.2, 0.4, 0.6 and 0.8 s, each aimed
    // within 4 units of it.
    for (int i = 1; i < kStrikes; ++i) {
        co_await engine::WaitForSeconds(kApart);
        const engine::Vector2 r = engine::Random::insideUnitCircle() * kSpread;
        PlaceStrike(p + engine::Vector3(r.x, r.y, 0.0f));
    }
}

void Boss1_SpawnerLightning::PlaceStrike(const engine::Vector3& spot) {
    const engine::Vector3 at = BossWallRule::FromBoss(transform().position(), spot);
    engine::GameObject* mark = PoolingManager::GetObjectPooled(lightningWarningObject, at);
    LightningSpawn_Boss1* strike = mark ? mark->GetComponent<LightningSpawn_Boss1>() : nullptr;
    if (!strike) return;
    // A pooled mark can still hold the values of its last use, so all four are written on each
    // placement.
    strike->layerTarget = layerTarget;
    strike->damager = damager();
    strike->listEnemySpawns = listEnemySpawns;
    strike->Range = kRange;
}

void Boss1_SpawnerLightning::Update() {
    if (!canRotate || !body) return;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
