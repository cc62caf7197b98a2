#pragma once
// Pieces the reward boards share: a board frame with its title and close button, a bar, and the
// board host's open and close.
#include <string>

#include "content/menu/MenuWidgets.h"
#include "core/ui/Board_UIs.h"
#include "engine/ui/Slider.h"

namespace content::menu {

// A full-screen board named `name` (hidden) with a dimmed backdrop, a centred panel of the size
// and a title; the close button closes it by name. The panel is returned.
engine::GameObject& BoardFrame(engine::GameObject& boards, const char* name, const char* titleKey,
                               engine::Vector2 size);
// A bar that fills from the left.
engine::Slider& Bar(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Vector2 size, const engine::Color& fill);

// Calls Target::*method on the nearest Target at or above the button when it is pressed: a
// template copy's buttons reach the component of the cell they sit in.
template <typename Target, void (Target::*method)()>
class ParentCall : public engine::Behaviour {
public:
    void Awake() override {
        auto* button = gameObject().GetComponent<engine::Button>();
        if (!button) return;
        button->onClick.AddListener(*this, [this] {
            if (Target* target = gameObject().GetComponentInParent<Target>(true)) (target->*method)();
        });
    }
};

inline void OpenBoard(const char* name) {
    if (Board_UIs* host = Board_UIs::Instance.Get()) host->OpenBoard(name);
}

}  // namespace content::menu
