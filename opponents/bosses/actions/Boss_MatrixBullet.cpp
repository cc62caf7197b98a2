/*
 * Lays the rings one by one from a coroutine, so Action returns at once while they follow at 0, 5
 * and 10 s for the default count of three. Each ring gets its angle, target layers and damage
 * before Fire.
 */
#include "opponents/bosses/actions/Boss_MatrixBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/projectiles/MatrixBullet.h"

float Boss_MatrixBullet::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 10.0f;
}

engine::Routine Boss_MatrixBullet::IEAction() {
    for (int i = 0; i < countBullet; ++i) {
        MatrixBullet* ring = BossSetUp::Take<MatrixBullet>(*this, bulletSource, transform().position());
        // Without a ring the rest of the series is dropped too.
        if (!ring) co_return;
        ring->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)));
        ring->layerTarget = layerTarget;
        ring->damager = damager();
        ring->Fire();
        co_await engine::WaitForSeconds(kGap);
    }
}
