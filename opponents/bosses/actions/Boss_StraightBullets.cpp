/*
 * Runs two things side by side: a coroutine that fires the shots and an Update that turns the gun
 * toward the hero. The flag action links them, up from the start of the coroutine to its end, so
 * the gun already turns during the opening wait. One second of wait and five half-second gaps make
 * the 3.5 s that Action returns.
 */
#include "opponents/bosses/actions/Boss_StraightBullets.h"

#include "battle/projectiles/Bullet.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

float Boss_StraightBullets::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 3.5f;
}

engine::Routine Boss_StraightBullets::IEAction() {
    engine::Ref<engine::GameObject> target = GamePlay_LoadCharacter::Hero();
    action = true;
    co_await engine::WaitForSeconds(1.0f);
    for (int i = 0; i < 5; ++i) {
        engine::Transform& muzzle = posAttack ? *posAttack : transform();
        // A shot that can't be had is skipped, but its sound and gap remain, so the rhythm holds.
        if (engine::GameObject* shot = PoolingManager::GetObjectPooled(bulletSource, muzzle.position())) {
            if (auto* bullet = shot->GetComponent<Bullet>()) {
                bullet->damager = damager();
                bullet->layerTarget = layerTarget;
                // Read anew for each shot because the hero moves between them; once the hero is
                // gone, the boss's own position stands in.
                const engine::Vector3 aim = target ? target->transform().position() : transform().position();
                bullet->Fire(BossAim::FromCentre(transform().position(), aim));
            }
        }
        AudioManager::PlaySoundStatic("strong_shoots");
        co_await engine::WaitForSeconds(0.5f);
    }
    action = false;
}

void Boss_StraightBullets::Update() {
    if (!action || !gun) return;
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    BossAim::TurnToward(*gun, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 10.0f, 0.0f);
}
