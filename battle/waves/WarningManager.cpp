/*
 * Takes warning markers from the pool and places them inside a view rectangle that Start captures
 * once from the ui camera. CallWaring therefore needs Awake and Start to have run, and nothing
 * here refreshes the rectangle if the camera or screen changes later.
 */
#include "battle/waves/WarningManager.h"

#include <algorithm>

#include "battle/camera/CameraManager.h"
#include "battle/waves/InsideBounds.h"
#include "core/pools/PoolingManager.h"
#include "engine/render/Screen.h"

void WarningManager::Awake() {
    Instance = this;
    if (!parent) parent = &transform();
}

void WarningManager::OnDestroy() {
    // Another manager may have taken over Instance since, and its registration must survive this
    // one's destruction.
    if (Instance == this) Instance = nullptr;
}

void WarningManager::Start() {
    camView = CameraManager::GetCamera("ui");
    if (camView) bounds = ViewOf(*camView);
}

engine::Bounds WarningManager::ViewOf(const engine::Camera& camera) {
    // The size is half the view's height: 5 on a 1080 by 1920 screen gives extents of 2.8125 by 5.
    const float half = camera.orthographicSize();
    // Both sides are cast to avoid integer division, and a height of 0 counts as 1.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
    engine::Bounds view;
    view.center = camera.transform().position();
    view.extents = {half * aspect, half, 0.0f};
    return view;
}

engine::Vector3 WarningManager::GetPosInBound(const engine::Vector3& pos) const { return InsideBounds(pos, bounds, extents); }

engine::GameObject* WarningManager::CallWaring(const engine::Vector3& pos) {
    engine::GameObject* warning = PoolingManager::GetObjectPooled(warningSource.Get(), parent.Get());
    if (!warning) return nullptr;
    engine::Transform& t = warning->transform();
    t.SetPosition(GetPosInBound(pos));
    const engine::Vector3 local = t.localPosition();
    // Done after the world position is set, since that assignment can leave a local z that lifts
    // the marker off its parent's plane.
    t.SetLocalPosition({local.x, local.y, 0.0f});
    return warning;
}
