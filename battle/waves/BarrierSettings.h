#pragma once
// The layout of the boss fence: its four sides, its four corners and its size.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class BarrierSettings : public engine::Behaviour {
public:
    struct Def {
        engine::Vector2 size{};
    };
    void Apply(const Def& def) { size = def.size; }

    // Each side carries a sprite renderer and a straight edge collider along its local up axis.
    engine::Ref<engine::GameObject> top, left, bot, right;
    engine::Ref<engine::GameObject> topLeft, topRight, botRight, botLeft;
    engine::Vector2 size{};

    // Lays the sides and corners out for `size`: a side's line runs its whole length, and its
    // sprite is as long with a width of 1.28.
    void Generate();
};
