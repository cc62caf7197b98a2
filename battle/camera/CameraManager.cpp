/*
 * Keeps a static list of cameras by id, shared by all managers. Awake registers the camera on the
 * manager's own object and OnDestroy removes it, with main_ kept in step with the "main" entry.
 */
#include "battle/camera/CameraManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace {
constexpr std::string_view kMain = "main";
}  // namespace

engine::Camera* CameraManager::GetCamera(std::string_view id) {
    auto it = dic.find(id);
    if (it == dic.end() || !it->second) {
        // The key holds the id, so each missing camera is reported once even if it is asked for
        // every frame.
        engine::LogErrorOnce(std::string("camera:") + std::string(id), "No camera '{}' in the scene", id);
        return nullptr;
    }
    return it->second.Get();
}

void CameraManager::Awake() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) {
        engine::LogError("CameraManager '{}' on '{}' has no camera", id, gameObject().name);
        return;
    }
    auto it = dic.find(id);
    // An entry whose camera is gone is a leftover of an earlier scene, not a clash.
    if (it != dic.end() && it->second && it->second.Get() != camera) {
        engine::LogError("Two cameras registered as '{}'; '{}' is ignored", id, gameObject().name);
        return;
    }
    dic[id] = camera;
    if (id == kMain) main_ = camera;
    *registered_ = true;
}

void CameraManager::OnDestroy() {
    // A manager turned away in Awake must not erase the entry of the camera that holds the id.
    if (!*registered_) return;
    auto it = dic.find(id);
    if (it != dic.end()) dic.erase(it);
    if (id == kMain) main_ = nullptr;
}
