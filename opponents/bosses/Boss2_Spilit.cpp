/*
 * Runs the death of a boss that leaves a successor. The knock-down signal starts a coroutine that
 * plays the death animation and then takes this object out of play. Meanwhile the animation's own
 * event, heard through the skeleton listener, brings in the successor, so the death animation must
 * carry such an event for one to appear.
 */
#include "opponents/bosses/Boss2_Spilit.h"

#include "battle/damage/Base_TakeDamage.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/TrackEntry.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void Boss2_Spilit::Awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>();
    init = GetComponent<ObjectInit>();
    controller = GetComponent<Boss_Controller>();
    if (auto* intake = GetComponent<Base_TakeDamage>()) {
        intake->onKnockedDown.AddListener(*this, [this] { OnKnockedDown(); });
    } else {
        engine::LogWarningOnce("Boss2_Spilit.intake", "{}: a splitting boss without Base_TakeDamage never splits", gameObject().Path());
    }
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
            AnimationState_Event(entry, e);
        });
    }
}

void Boss2_Spilit::OnKnockedDown() { StartCoroutine(IEDie()); }

engine::Routine Boss2_Spilit::IEDie() {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        // The wait matches the animation's own length, because clearing the tracks sooner could
        // cut off the event that brings in the successor.
        const float duration = skeleton->state().SetAnimation(2, stateDie, false).duration();
        co_await engine::WaitForSeconds(duration);
    }
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().ClearTracks();
    if (ObjectInit* hub = init.Get()) {
        hub->DestroyObject();
    } else {
        gameObject().SetActive(false);
    }
}

void Boss2_Spilit::AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData&) {
    if (entry.animationName() != stateDie) return;
    engine::GameObject* next = PoolingManager::GetObjectPooled(enemySource, transform().position());
    if (!next) return;
    // The flag is handed over while this boss still holds it, since Boss_Controller resets it when
    // its object is destroyed.
    if (auto* brain = next->GetComponent<Boss_Controller>()) brain->isLast = controller && controller->isLast;
    if (auto* hub = next->GetComponent<ObjectInit>()) hub->InitObject();
}
