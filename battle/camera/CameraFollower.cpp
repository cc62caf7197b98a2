/*
 * Moves the camera rig after the hero. Awake finds the camera and Start copies the map's bounds
 * once; LateUpdate then waits for the first touch and from there eases toward the clamped hero
 * position every frame. Without a map or a camera, Clamp passes the target through unchanged.
 */
#include "battle/camera/CameraFollower.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/Map.h"
#include "core/device/PhaseInput.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

void CameraFollower::Awake() {
    camView = gameObject().GetComponentInChildren<engine::Camera>();
    if (!camView) engine::LogError("CameraFollower '{}' has no camera below it", gameObject().name);
}

void CameraFollower::Start() {
    if (Map::Instance) {
        bounds = Map::Instance->bounds();
        hasBounds = true;
    } else {
        engine::LogWarning("No map in the scene: the camera follows the hero unclamped");
    }
}

engine::Vector3 CameraFollower::Clamp(const engine::Vector3& target) const {
    if (!hasBounds || !camView) return target;
    const float halfHeight = camView->orthographicSize();
    // The orthographic size is half the view's height; the screen's aspect gives the half width.
    const float halfWidth = halfHeight * static_cast<float>(engine::Screen::width()) /
                            static_cast<float>(engine::Screen::height());
    auto axis = [](float v, float centre, float half, float view) {
        // The limits are drawn in by half the view, so its edge stops at the map's edge. With
        // centre 0, half 20 and view 5 the rig stays within -15 and 15, and a hero at 18 leaves it
        // at 15.
        return engine::Mathf::Clamp(v, centre - half + view, centre + half - view);
    };
    return {axis(target.x, bounds.center.x, bounds.extents.x, halfWidth),
            axis(target.y, bounds.center.y, bounds.extents.y, halfHeight), target.z};
}

void CameraFollower::LateUpdate() {
    if (!activate) {
        if (!PhaseInput::IsTouchDown()) return;
        activate = true;
    }
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    engine::Transform& t = transform();
    const engine::Vector3 h = hero->transform().position();
    // The rig keeps its own z, so only x and y follow the hero.
    const engine::Vector3 target = Clamp({h.x, h.y, t.position().z});
    // Covers a twelfth of the remaining way per frame at 60 frames a second; the clamp keeps a
    // frame longer than 0.2 seconds from overshooting.
    t.SetPosition(engine::Vector3::Lerp(t.position(), target, engine::Mathf::Clamp01(engine::Time::deltaTime() * 5.0f)));
}
