#pragma once
// A headless 1080 x 1920 runtime with one scaled screen canvas, and builders for the elements the
// UI tests arrange. The canvas is 1080 x 1920 units centred on the screen, so the canvas point
// (x, y) lies under the screen pixel (540 + x, 960 + y).
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace enginetest {

using namespace engine;

class UiFixture : public ::testing::Test {
public:
    static RectTransform& RectOf(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

    GameObject& MakeCanvas(const char* name = "Canvas", int order = 0) {
        GameObject& o = GameObject::Create(name, {.rect = true});
        o.AddComponent<Canvas>({.sortingOrder = order});
        o.AddComponent<CanvasScaler>();
        o.AddComponent<GraphicRaycaster>();
        return o;
    }
    // A rect centred at `pos` (canvas units from the parent's centre).
    GameObject& Element(const char* name, GameObject& parent, Vector2 pos, Vector2 size) {
        GameObject& o = GameObject::Create(name, {.parent = &parent.transform(), .rect = true});
        RectOf(o).sizeDelta = size;
        RectOf(o).SetAnchoredPosition(pos);
        return o;
    }
    GameObject& Panel(const char* name, GameObject& parent, Vector2 pos, Vector2 size) {
        GameObject& o = Element(name, parent, pos, size);
        o.AddComponent<ui::Image>();
        return o;
    }
    Button& MakeButton(const char* name, GameObject& parent, Vector2 pos, Vector2 size = {200, 100}) {
        GameObject& o = Panel(name, parent, pos, size);
        return o.AddComponent<Button>();
    }
    static Vector2 Screen(Vector2 canvasPoint) { return Vector2(540, 960) + canvasPoint; }

    static void Press(Vector2 screen, int id = 0) { EventSystem::Process({id, screen, PointerSample::Phase::Began}); }
    static void MoveTo(Vector2 screen, int id = 0) { EventSystem::Process({id, screen, PointerSample::Phase::Held}); }
    static void Lift(Vector2 screen, int id = 0) { EventSystem::Process({id, screen, PointerSample::Phase::Ended}); }
    static void Tap(Vector2 screen, int id = 0) {
        Press(screen, id);
        Lift(screen, id);
    }
    static std::vector<std::string> HitNames(Vector2 screen) {
        std::vector<std::string> names;
        for (const RaycastResult& r : EventSystem::RaycastAll(screen)) names.push_back(r.gameObject->name);
        return names;
    }

    Runtime rt;
};

}  // namespace enginetest
