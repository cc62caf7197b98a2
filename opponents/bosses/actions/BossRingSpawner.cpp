/*
 * Summons by animation: a derived action calls PlayAttack, and each event in that clip reaches
 * SpawnRing through the listener added in Awake. SpawnRing places the marks and hands each one the
 * enemy template it is to bring. Without a skeleton no event comes and PlayAttack returns 0.
 */
#include "opponents/bosses/actions/BossRingSpawner.h"

#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossWallRule.h"
#include "opponents/bosses/projectiles/WarningSpawner.h"

void BossRingSpawner::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) { AnimationState_Event(entry, e); });
    }
}

float BossRingSpawner::PlayAttack() {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return 0.0f;
    engine::AnimationState& s = skeleton->state();
    const float duration = s.SetAnimation(1, stateAttack, false).duration();
    // The track starts fading out over 0.2 s once the clip has run its full length.
    s.AddEmptyAnimation(1, 0.2f, duration);
    return duration;
}

void BossRingSpawner::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() == stateAttack) SpawnRing();
}

engine::Vector3 BossRingSpawner::RingPoint(int i) const {
    // The division is between integers, so angles drop their fraction: with 7 marks, mark 1 stands
    // at 51 degrees and mark 6 at 308, leaving a slightly wider last gap.
    const float rad = static_cast<float>(i * 360 / countSpawn) * engine::Mathf::Deg2Rad;
    return transform().position() + engine::Vector3(engine::Mathf::Cos(rad), engine::Mathf::Sin(rad), 0.0f) * radius_;
}

void BossRingSpawner::SpawnRing() {
    if (countSpawn <= 0) return;
    for (int i = 0; i < countSpawn; ++i) {
        // The wall rule works from the boss's position toward the ring point, so each mark is
        // corrected on its own and the ring may lose its round shape.
        const engine::Vector3 at = BossWallRule::BackFromWall(transform().position(), RingPoint(i));
        engine::GameObject* mark = PoolingManager::GetObjectPooled(spawnerObj, at);
        // The enemy is set on every use, because a pooled mark may still carry the one from an
        // earlier spawner.
        if (auto* warning = mark ? mark->GetComponent<WarningSpawner>() : nullptr) warning->spawnSource = enemySpawn;
    }
}
