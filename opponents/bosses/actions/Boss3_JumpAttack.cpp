/*
 * IEAction runs the timing and switches the boss's presence off, while OnDown deals the damage and
 * switches it back on. Both work with the spot stored in posJump at the start.
 */
#include "opponents/bosses/actions/Boss3_JumpAttack.h"

#include "battle/camera/CameraVibrate.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void Boss3_JumpAttack::Awake() {
    BossJumpArea::Awake();
    col = GetComponent<engine::Collider2D>();
}

// Collider, bar and shadow change together; one that is unset is passed over.
void Boss3_JumpAttack::ActiveCollision(bool on) {
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(on);
    if (engine::GameObject* bar = bloodObj.Get()) bar->SetActive(on);
    if (engine::GameObject* shadow = shadowObj.Get()) shadow->SetActive(on);
}

engine::Routine Boss3_JumpAttack::IEAction() {
    // Stored once, so the mark and the landing agree even if the hero walks away.
    posJump = HeroPosition();
    PoolingManager::GetObjectPooled(warningSource, posJump);
    const float up = Play(stateUp);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().AddEmptyAnimation(2, 0.2f, up);
    co_await engine::WaitForSeconds(up);
    ActiveCollision(false);
    // The rest of the two seconds: a rise of 0.6 s leaves 1.4 s to wait.
    co_await engine::WaitForSeconds(2.0f - up);
    transform().SetPosition(posJump);
    const float down = Play(stateDown);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().AddEmptyAnimation(2, 0.2f, down);
}

void Boss3_JumpAttack::OnDown() {
    CameraVibrate::Vibrate(0.5f);
    PoolingManager::GetObjectPooled(landBreakSource, transform().position());
    // IEAction never undoes its own switch-off, so without this call the boss would stay without
    // collider, bar and shadow.
    ActiveCollision(true);
    AreaHit();
    AudioManager::PlaySoundStatic("boss3_attack3");
}
