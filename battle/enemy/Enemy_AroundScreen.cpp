/*
 * Measures the enemy's distance from the play camera each frame the camera's transform is flagged
 * as changed, and moves the enemy onto the ring when it is too far.
 */
#include "battle/enemy/Enemy_AroundScreen.h"

#include <cmath>

#include "battle/camera/CameraManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void Enemy_AroundScreen::Update() {
    // A scene without a play camera is no error for an enemy.
    const engine::Camera* camera = CameraManager::Main();
    if (!camera) return;
    const engine::Transform& cam = camera->transform();
    if (!cam.hasChanged) return;
    const engine::Vector3 c = cam.position();
    const engine::Vector3 at = transform().position();
    // Compares x and y only, so the camera's depth does not add to the distance.
    if (engine::Vector2::Distance({at.x, at.y}, {c.x, c.y}) <= kDistanceFar) return;
    const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // With the camera at (5, 0), an angle of 90 degrees lands at (5, 14).
    transform().SetPosition({c.x + kRadiusBack * std::cos(a), c.y + kRadiusBack * std::sin(a), 0.0f});
}
