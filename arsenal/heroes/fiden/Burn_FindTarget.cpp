/*
 * Narrows the base search to targets inside the orthographic view of the main camera, which Start
 * looks up once and each check reads at its current position and size.
 */
#include "arsenal/heroes/fiden/Burn_FindTarget.h"

#include <cmath>

#include "battle/camera/CameraManager.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"

void Burn_FindTarget::Start() { camView = CameraManager::GetCamera("main"); }

engine::Vector2 Burn_FindTarget::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

bool Burn_FindTarget::AcceptTarget(engine::GameObject* target) {
    // The base check comes first, so a position is read only for a target that has passed it.
    return Base_FindTarget::AcceptTarget(target) && OnScreen(target->transform().position());
}

bool Burn_FindTarget::OnScreen(const engine::Vector3& point) const {
    const engine::Camera* cam = camView.Get();
    if (!cam || engine::Screen::height() <= 0) return false;
    const engine::Vector3 view = cam->transform().position();
    const float halfHeight = cam->orthographicSize();
    // The orthographic size is half the view's height. With size 5 on a 1920 by 1080 screen the
    // half width is 5 x 1920 / 1080, about 8.9.
    const float halfWidth =
        halfHeight * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return std::abs(point.x - view.x) < halfWidth && std::abs(point.y - view.y) < halfHeight;
}
