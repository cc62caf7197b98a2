/*
 * Turns the chosen graphics level into a quality level and a render resolution. CreateInstance
 * makes the persistent object, Start subscribes and applies the stored level, and each change
 * event then runs OnGraphicChanged. A scene load subscribes again and reapplies the stored quality
 * only, leaving the resolution as it is.
 */
#include "core/device/GraphicManager.h"

#include <any>
#include <optional>

#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

namespace {
std::optional<engine::Vector2Int> nativeSize;
}

void GraphicManager::CreateInstance() {
    if (Instance) return;
    auto& obj = engine::GameObject::Create("Graphic-System");
    obj.AddComponent<GraphicManager>();
}

engine::Vector2Int GraphicManager::resolution() {
    if (!nativeSize) {
        const engine::Resolution r = engine::Screen::currentResolution();
        nativeSize = engine::Vector2Int(r.width, r.height);
    }
    return *nativeSize;
}

void GraphicManager::ForgetResolution() { nativeSize.reset(); }

void GraphicManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void GraphicManager::Start() {
    if (Instance.Get() != this) return;
    Listen();
    // A level chosen on the settings board holds until the next scene; each load brings the
    // stored one back.
    *sceneListener_ = engine::SceneManager::sceneLoaded.AddListener(*this, [this](engine::Scene&) {
        Listen();
        ApplyQuality(GameDatas::Graphic());
    });
    OnGraphicChanged(GameDatas::Graphic());
}

void GraphicManager::OnDestroy() {
    // A duplicate is destroyed too, and must leave the live instance and its listeners alone.
    if (Instance.Get() != this) return;
    EventDispatcher::RemoveEvent(EventID::GraphicChanged, *listener_);
    engine::SceneManager::sceneLoaded.RemoveListener(*sceneListener_);
    Instance = nullptr;
}

void GraphicManager::Listen() {
    // Removing first keeps one registration when the bus was not cleared in between.
    EventDispatcher::RemoveEvent(EventID::GraphicChanged, *listener_);
    *listener_ = EventDispatcher::AddEvent(EventID::GraphicChanged, *this, [this](const std::any& argument) {
        // The pointer form of any_cast gives null instead of throwing when the event carries no
        // int; the stored level then serves.
        const int* level = std::any_cast<int>(&argument);
        OnGraphicChanged(level ? *level : GameDatas::Graphic());
    });
}

void GraphicManager::ApplyQuality(int level) { engine::QualitySettings::SetLevel(level - 1); }

void GraphicManager::OnGraphicChanged(int level) {
    ApplyQuality(level);
    // On a native 1080 by 1920 screen, level 2 gives 918 by 1632; the cast drops fractions.
    // Scaling starts from the kept native size, so repeated changes do not compound.
    const float factor = level == 1 ? 0.7f : (level == 2 ? 0.85f : 1.0f);
    const engine::Vector2Int native = resolution();
    engine::Screen::SetResolution(static_cast<int>(static_cast<float>(native.x) * factor),
                                  static_cast<int>(static_cast<float>(native.y) * factor), true);
}
