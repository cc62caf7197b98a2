/*
 * Turns each attack event into a coroutine that walks the parent's children, switching them on and
 * giving each its own clone of the damage packet. An earlier run is not stopped, so runs can
 * overlap.
 */
#include "opponents/bosses/actions/Boss12_SpawnBallFire.h"

#include <vector>

#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/projectiles/Bullet_Boss12.h"

void Boss12_SpawnBallFire::Fire() {
    if (!BossSetUp::Has(*this, static_cast<bool>(parentBallFire), "the parent of its fire balls")) return;
    StartCoroutine(SpawnBallFire());
}

engine::Routine Boss12_SpawnBallFire::SpawnBallFire() {
    std::vector<engine::Ref<engine::Transform>> balls;
    if (engine::Transform* parent = parentBallFire.Get()) {
        for (engine::Transform* child : GameExtension::GetChilds(*parent)) balls.emplace_back(child);
    }
    // Each reference is resolved only when its turn comes, so a ball that no longer exists is
    // skipped, though its 0.3 s gap still passes.
    for (const engine::Ref<engine::Transform>& ball : balls) {
        if (engine::Transform* t = ball.Get()) {
            t->gameObject().SetActive(true);
            if (auto* fire = t->gameObject().GetComponent<Bullet_Boss12>()) fire->damager = damager().Clone();
        }
        co_await engine::WaitForSeconds(kGap);
    }
}
