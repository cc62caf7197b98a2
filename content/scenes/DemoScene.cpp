/*
 * Fills a small test scene with debug shapes, each moved by its own behaviour. BuildDemo runs when
 * the registry opens the scene, creates the objects and gives each one its shape before its mover.
 * Four circles hop and a box spins and pulses, their timed parts running as endless coroutines
 * begun in Start, while the last circle polls the touch input in Update. The behaviours share no
 * state with each other.
 */
#include "content/scenes/DemoScene.h"

#include "engine/backend/DebugShape.h"
#include "engine/backend/VideoBackend.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

using namespace engine;

namespace content {
namespace {

// Hops between random points, easing each hop over a fixed time, pausing between hops.
class Hopper : public Behaviour {
public:
    struct Def {
        float hopTime = 0.6f;
        float pause = 0.3f;
    };
    explicit Hopper(const Def& d) : def_(d) {}

    void Start() override { StartCoroutine("Hop", IEHop()); }

private:
    Routine IEHop() {
        for (;;) {
            // Each hop begins where the last one ended, with x picked from -4 to 4 and y from -7
            // to 7.
            Vector3 from = transform().position();
            Vector3 to(Random::Range(-4.0f, 4.0f), Random::Range(-7.0f, 7.0f), 0.0f);
            for (float t = 0.0f; t < def_.hopTime; t += Time::deltaTime()) {
                float s = Mathf::SmoothStep(0.0f, 1.0f, t / def_.hopTime);
                transform().SetPosition(Vector3::LerpUnclamped(from, to, s));
                co_await NextFrame();
            }
            // The loop ends once t reaches hopTime without drawing that last step, so this puts
            // the shape exactly on its target.
            transform().SetPosition(to);
            co_await WaitForSeconds(def_.pause);
        }
    }
    Def def_;
};

// Turns at a steady rate and pulses its size on a timed loop.
class Pulser : public Behaviour {
public:
    void Update() override { transform().Rotate(0.0f, 0.0f, 90.0f * Time::deltaTime()); }
    void Start() override { StartCoroutine(IEPulse()); }

private:
    Routine IEPulse() {
        for (;;) {
            transform().SetLocalScale({1.4f, 1.4f, 1.0f});
            co_await WaitForSeconds(0.25f);
            transform().SetLocalScale(Vector3::one);
            co_await WaitForSeconds(0.75f);
        }
    }
};

// Follows the first touch, drawn only while a finger is down.
class FingerDot : public Behaviour {
public:
    void Update() override {
        auto* shape = GetComponent<DebugShape>();
        if (Input::touchCount() == 0) {
            // Alpha 0 hides the dot while its object stays active; switched off, it would get no
            // Update and could not come back.
            shape->color = shape->color.WithAlpha(0.0f);
            return;
        }
        Runtime* rt = Runtime::Current();
        Vector2 px = Input::GetTouch(0).position;
        Vector2Int size = rt->video().size();
        // The view is taken as 19.2 world units high with its centre at the origin. On a 1080 by
        // 1920 screen scale is 0.01, so a touch at (1080, 1920) lands at (5.4, 9.6).
        float scale = 19.2f / static_cast<float>(size.y);
        Vector2 world((px.x - static_cast<float>(size.x) * 0.5f) * scale, (px.y - static_cast<float>(size.y) * 0.5f) * scale);
        transform().SetPosition(world);
        shape->color = shape->color.WithAlpha(0.8f);
    }
};

void BuildDemo(Scene&) {
    Input::SetSimulateTouchWithMouse(true);
    const Color colors[] = {Color::FromRgba32(0xff6b6bff), Color::FromRgba32(0x4ecdc4ff), Color::FromRgba32(0xffe66dff),
                            Color::FromRgba32(0x95e1d3ff)};
    for (int i = 0; i < 4; ++i) {
        auto& h = GameObject::Create("Hopper" + std::to_string(i));
        h.transform().SetPosition({-3.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f});
        h.AddComponent<DebugShape>({.kind = DebugShape::Kind::Circle, .color = colors[i], .size = {0.8f, 0.8f}});
        // Hop times step from 0.4 to 0.85 seconds, so the four drift out of step.
        h.AddComponent<Hopper>({.hopTime = 0.4f + 0.15f * static_cast<float>(i), .pause = 0.2f});
    }
    auto& spinner = GameObject::Create("Spinner");
    spinner.transform().SetPosition({0.0f, 5.5f, 0.0f});
    spinner.AddComponent<DebugShape>({.kind = DebugShape::Kind::Box, .color = Color::FromRgba32(0xc7ceeaff), .size = {1.5f, 1.5f}});
    spinner.AddComponent<Pulser>();
    auto& dot = GameObject::Create("FingerDot");
    dot.AddComponent<DebugShape>({.kind = DebugShape::Kind::Circle, .color = Color::white, .size = {0.6f, 0.6f}, .order = 10});
    dot.AddComponent<FingerDot>();
}

}  // namespace

void RegisterDemoScene() { SceneRegistry::Register(kDemoScene, BuildDemo); }

}  // namespace content
