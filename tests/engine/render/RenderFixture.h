/*
 * Gives render tests a small world: the constructor starts the runtime and then adds the camera
 * object, and Make places further objects with one component each. A test steps rt() and reads
 * what the camera drew through drawn().
 */
#pragma once
// A headless runtime with a main camera at z = -10 showing 10 world units of height.
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace enginetest {

class RenderFixture {
public:
    RenderFixture() : rt_({.screen = {200, 400}}) {
        engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
        auto& obj = engine::GameObject::Create("Main Camera");
        obj.tag = "MainCamera";
        obj.transform().SetPosition({0, 0, -10});
        // orthographicSize is half the visible height, so the 400 pixel tall screen shows 10 units
        // at 40 pixels a unit, and its 200 pixel width shows 5 units.
        camera_ = &obj.AddComponent<engine::Camera>({.id = "main", .orthographicSize = 5});
    }

    engine::Runtime& rt() { return rt_; }
    engine::Camera& camera() { return *camera_; }
    engine::RenderSystem& render() { return engine::RenderSystem::Get(); }
    const std::vector<engine::Renderer*>& drawn() { return render().DrawnBy(*camera_); }

    template <typename T>
    T& Make(const char* name, const engine::Vector3& position, const typename T::Def& def = {}) {
        auto& obj = engine::GameObject::Create(name);
        obj.transform().SetPosition(position);
        return obj.template AddComponent<T>(def);
    }

private:
    engine::Runtime rt_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace enginetest
