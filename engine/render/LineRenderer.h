#pragma once
// A polyline of world (or local) points with widths and colours blended from start to end.
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    struct Def {
        std::vector<Vector3> positions;
        float startWidth = 0.1f;
        float endWidth = 0.1f;
        Color startColor = Color::white;
        Color endColor = Color::white;
        bool useWorldSpace = true;
        bool loop = false;
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
    };

    LineRenderer() = default;
    explicit LineRenderer(const Def& def);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) is ignored with a warning.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false;

    void Paint(RenderContext& context) override;

private:
    std::vector<Vector3> positions_;
};

// Paints a strip through world points, widths in world units, as the line and trail renderers
// draw. Shared so both look alike.
void PaintWorldStrip(RenderContext& context, std::span<const Vector3> world, float startWidth, float endWidth,
                     const Color& startColor, const Color& endColor, const ShadingInputs& shading, bool loop);

}  // namespace engine
