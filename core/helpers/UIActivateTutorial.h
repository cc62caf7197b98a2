#pragma once
// What the tutorials do to the interface: lift one element above the dimming layer, and let only
// the button the player must press react.
namespace engine {
class GameObject;
}

class UIActivateTutorial {
public:
    // Every button of the scene, shown or hidden, reacts only when it is `button` or lies below it;
    // with none, no button reacts. Disabled buttons keep their look (opaque white disabled colour).
    static void ActiveOnly(engine::GameObject* button);
    static void ActiveAll();
    // A canvas of its own that sorts at `order` (and still takes touches), unless it has one
    // already; the scroll view around it stops, so the lifted element cannot be scrolled away.
    static void SetLayer(engine::GameObject& element, int order);
    static void RemoveLayer(engine::GameObject& element);
};
