#pragma once
// Parts the progression pages share: a piece's icon, level and rank badge, and the small marks
// laid over a cell.
#include <string>
#include <vector>

#include "content/menu/MenuWidgets.h"
#include "engine/object/Behaviour.h"
#include "menu/equipment/PieceLook.h"

namespace content::menu {

// The rank sprites, C to XS.
const std::vector<std::string>& RankSprites();
// Icon, level and rank badge in a square cell of that size.
PieceLook PieceParts(engine::GameObject& cell, float size);
// A picture over the cell, hidden until its owner shows it.
engine::GameObject& Mark(const char* name, engine::GameObject& cell, const char* sprite, engine::Vector2 anchor,
                         engine::Vector2 offset, engine::Vector2 size, const engine::Color& color);

// The hero tab's pages, made hidden under the tab.
engine::GameObject& BuildEquipmentPage(engine::GameObject& tab);
engine::GameObject& BuildDronePage(engine::GameObject& tab);

// On a button inside a copied cell: calls Target::*method on the nearest Target above it, since a
// copy starts with no click listeners.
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

}  // namespace content::menu
