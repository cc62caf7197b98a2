/*
 * Adds a timed split to the snowball: Fire schedules BreakBall, which sends out the small balls
 * and deactivates this one without an area hit. DestroyBullet and OnBlock cancel the pending call
 * by its name.
 */
#include "opponents/bosses/projectiles/BulletSnow_Boss8.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossAim.h"

void BulletSnow_Boss8::Fire(const engine::Vector3& point) {
    CancelInvoke("BreakBall");
    BulletSnow::Fire(point);
    Invoke("BreakBall", [this] { BreakBall(); }, kSplitSeconds);
}

void BulletSnow_Boss8::DestroyBullet() {
    CancelInvoke("BreakBall");
    BulletSnow::DestroyBullet();
}

void BulletSnow_Boss8::OnTarget(engine::Collider2D& other) {
    Hit(other);
    DestroyBullet();
}

void BulletSnow_Boss8::OnBlock() {
    CancelInvoke("BreakBall");
    BreakBall();
    // BreakBall has already deactivated the ball, but DestroyBullet does not test for that, so the
    // burst and its area damage still happen.
    DestroyBullet();
}

void BulletSnow_Boss8::BreakBall() {
    FireBall();
    gameObject().SetActive(false);
}

void BulletSnow_Boss8::FireBall() {
    // Indexes 0 to 7 give 0 to 315 degrees, a full circle with no direction repeated.
    for (int i = 0; i < kSplinters; ++i) Fire(BossAim::Direction(static_cast<float>(i * 45)), i);
}

void BulletSnow_Boss8::Fire(const engine::Vector2& direction, int) {
    const engine::Vector3 at = transform().position();
    engine::GameObject* ball = PoolingManager::GetObjectPooled(miniBallSource, at);
    BulletSnow* snow = ball ? ball->GetComponent<BulletSnow>() : nullptr;
    if (!snow) {
        if (ball) ball->SetActive(false);
        return;
    }
    snow->damager = damager;
    snow->layerTarget = layerTarget;
    snow->Fire({at.x + direction.x * 15.0f, at.y + direction.y * 15.0f, at.z});
}
