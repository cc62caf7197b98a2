#pragma once
// A full-view colour over (or under) everything its camera draws: hit flashes, fades to black.
// Sorted like any renderer, so content puts it on a high layer and order.
#include "engine/render/Renderer.h"

namespace engine {

class ScreenFlash : public Renderer {
public:
    struct Def {
        Color color = Color(1, 1, 1, 0);
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
    };

    ScreenFlash() = default;
    explicit ScreenFlash(const Def& def);

    Color color = Color(1, 1, 1, 0);

    // Just past the near plane of whichever camera draws it: the flash ignores its object's z.
    float DepthFrom(const Camera& camera) const override;
    void Paint(RenderContext& context) override;
};

}  // namespace engine
