#pragma once
// A stand-in renderer until the real sprite renderers arrive: a filled circle or box of a colour,
// sized in world units, drawn by DebugShapeDraw in the output phase.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class DebugShape : public Component {
public:
    enum class Kind { Circle, Box };
    struct Def {
        Kind kind = Kind::Circle;
        Color color = Color::white;
        Vector2 size{1.0f, 1.0f};  // diameter for circles
        int order = 0;              // higher draws later
    };
    DebugShape() = default;
    explicit DebugShape(const Def& d) : kind(d.kind), color(d.color), size(d.size), order(d.order) {}

    Kind kind = Kind::Circle;
    Color color = Color::white;
    Vector2 size{1.0f, 1.0f};
    int order = 0;
};

}  // namespace engine
