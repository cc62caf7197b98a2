/*
 * Switching the object on starts two independent coroutines, one for growth and one for sound;
 * neither loop has an end of its own.
 */
#include "opponents/bosses/projectiles/SnowBall_Boss9.h"

#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void SnowBall_Boss9::OnEnable() {
    // Without this, a ball switched on again would keep the size it had grown to.
    transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    StartCoroutine(UpSize());
    StartCoroutine(Sound());
}

engine::Routine SnowBall_Boss9::UpSize() {
    for (;;) {
        // At 60 frames a second this adds 0.18 to the scale each second.
        transform().SetLocalScale(transform().localScale() + engine::Vector3(kGrowth, kGrowth, kGrowth));
        // Shorter than a frame: one step a frame.
        co_await engine::WaitForSeconds(kGrowth);
    }
}

engine::Routine SnowBall_Boss9::Sound() {
    for (;;) {
        AudioManager::PlaySoundStatic("boss9_attack3_lan");
        co_await engine::WaitForSeconds(1.0f);
    }
}
