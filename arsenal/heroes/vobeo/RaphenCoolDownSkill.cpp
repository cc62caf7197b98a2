/*
 * Counts the summon's time down each frame and starts the leaving once when it reaches zero. The
 * hero's death and ShutDown only zero the timer, so every way out passes through the same step in
 * Update.
 */
#include "arsenal/heroes/vobeo/RaphenCoolDownSkill.h"

#include "battle/damage/ObjectInit.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void RaphenCoolDownSkill::OnEnable() { timing = kLifetime; }

void RaphenCoolDownSkill::Start() {
    EventDispatcher::AddEvent(EventID::RaphenDie, *this, [this](const std::any&) { timing = 0.0f; });
}

void RaphenCoolDownSkill::Update() {
    timing -= engine::Time::deltaTime();
    // The timer stays below zero while the leaving plays; repeat keeps later frames from starting
    // it again.
    if (timing > 0.0f || repeat) return;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().SetAnimation(1, bienMat, false);
    repeat = true;
    StartCoroutine(IELeave(this));
}

engine::Routine RaphenCoolDownSkill::IELeave(RaphenCoolDownSkill* self) {
    co_await engine::WaitForSecondsRealtime(kLeaving);
    if (auto* init = self->gameObject().GetComponent<ObjectInit>()) {
        init->DestroyObject();
    } else {
        engine::LogError("'{}' has no ObjectInit; the summon never leaves", self->gameObject().name);
    }
}

void RaphenCoolDownSkill::OnObjectDestroyed() {
    EventDispatcher::PostEvent(EventID::HeroDisableCastSkill);
    AudioManager::PlaySoundStatic("VeBeoBienMat");
    // Cleared for the next use from the pool; left true, it would keep the next summon from ever
    // leaving.
    repeat = false;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().ClearTracks();
}
