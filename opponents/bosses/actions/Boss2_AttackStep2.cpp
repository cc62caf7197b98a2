/*
 * Update and the inherited leap share one timer here. Slam leaves the effect and the wall, gives
 * the wall its damage and opens the boss's collider; Update then counts down and closes it again.
 */
#include "opponents/bosses/actions/Boss2_AttackStep2.h"

#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "opponents/bosses/Boss2_IceManager.h"

void Boss2_AttackStep2::SetSolid(bool solid) {
    if (auto* col = GetComponent<engine::CircleCollider2D>()) col->SetIsTrigger(!solid);
}

// A leap makes the boss solid at once, even if the window of the last slam is still running.
void Boss2_AttackStep2::OnLeap() { SetSolid(true); }

void Boss2_AttackStep2::Slam() {
    AudioManager::PlaySoundStatic("boss8_attack3");
    FreeWarning();
    const engine::Vector3 at = transform().position();
    PoolingManager::GetObjectPooled(landBrokenSource, at);
    engine::GameObject* wall = PoolingManager::GetObjectPooled(iceBarrier, at);
    SetSolid(false);
    wasEscape = true;
    timeEscape = kEscape;
    if (wall) {
        if (auto* manager = wall->GetComponent<Boss2_IceManager>()) manager->damage = NewDamager();
    }
}

void Boss2_AttackStep2::Update() {
    BossLeapSlam::Update();
    if (timeEscape >= 0.0f) timeEscape -= engine::Time::deltaTime();
    // The flag allows one restore for each slam, since the timer stays below zero afterwards.
    if (timeEscape < 0.0f && wasEscape) {
        SetSolid(true);
        wasEscape = false;
    }
}
