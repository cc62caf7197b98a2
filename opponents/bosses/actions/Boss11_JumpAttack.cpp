/*
 * Splits the leap between a timed routine and two hooks: IEAction plays the rise and the fall,
 * while OnUp and OnDown act at their own moments. OnUp stores the landing point in posJump and
 * OnDown moves the boss there and hits, so OnUp has to come first. The collider and the health bar
 * go off at the start and return in OnDown.
 */
#include "opponents/bosses/actions/Boss11_JumpAttack.h"

#include "battle/camera/CameraVibrate.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

void Boss11_JumpAttack::Awake() {
    BossJumpArea::Awake();
    if (!bloodObj) {
        if (Blood* bar = gameObject().GetComponentInChildren<Blood>(true)) bloodObj = &bar->gameObject();
    }
}

void Boss11_JumpAttack::SetCollider(bool on) {
    if (auto* col = GetComponent<engine::CircleCollider2D>()) col->SetEnabled(on);
}

engine::Routine Boss11_JumpAttack::IEAction() {
    action = true;
    const float up = Play(stateUp);
    SetCollider(false);
    if (engine::GameObject* bar = bloodObj.Get()) bar->SetActive(false);
    // With a rise of 1 s the fall starts at 3 s; posJump is not refreshed meanwhile, so the hero
    // has time to leave the mark.
    co_await engine::WaitForSeconds(up + 2.0f);
    const float down = Play(stateDown);
    co_await engine::WaitForSeconds(down);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) skeleton->state().AddEmptyAnimation(2, 0.2f, 0.0f);
    action = false;
}

void Boss11_JumpAttack::OnUp() {
    if (engine::GameObject* shadow = shadowObj.Get()) shadow->SetActive(false);
    posJump = HeroPosition();
    PoolingManager::GetObjectPooled(warningSource, posJump);
}

void Boss11_JumpAttack::OnDown() {
    CameraVibrate::Vibrate(0.5f);
    if (engine::GameObject* shadow = shadowObj.Get()) shadow->SetActive(true);
    // The boss is moved before its collider returns, so it becomes solid at the landing point and
    // not where it took off.
    transform().SetPosition(posJump);
    PoolingManager::GetObjectPooled(landBreakSource, posJump);
    SetCollider(true);
    if (engine::GameObject* bar = bloodObj.Get()) bar->SetActive(true);
    AreaHit();
}

void Boss11_JumpAttack::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!action || !body || !hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
