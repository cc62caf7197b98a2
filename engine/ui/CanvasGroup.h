#pragma once
// Fades, disables or makes click-through a whole subtree of UI at once: alpha multiplies into every
// graphic below, interactable = false turns off every control below, and blocksRaycasts = false
// lets pointers pass through.
#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    struct Def {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    CanvasGroup() = default;
    explicit CanvasGroup(const Def& d) : alpha(d.alpha), interactable(d.interactable), blocksRaycasts(d.blocksRaycasts) {}

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What the CanvasGroups above an object (itself included) add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const class GameObject& obj);

}  // namespace engine
