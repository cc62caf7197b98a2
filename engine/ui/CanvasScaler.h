#pragma once
// Sizes a screen-space canvas so one canvas unit is one pixel of the reference resolution. With
// matchWidthOrHeight 0 the width always spans the reference width and the height follows the
// screen's aspect, so a taller phone shows more of the column, never less of its width.
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    struct Def {
        Vector2 referenceResolution{1080.0f, 1920.0f};
        float matchWidthOrHeight = 0.0f;
    };
    CanvasScaler() = default;
    explicit CanvasScaler(const Def& d) : referenceResolution(d.referenceResolution), matchWidthOrHeight(d.matchWidthOrHeight) {}

    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(const Vector2& screen) const;
};

}  // namespace engine
