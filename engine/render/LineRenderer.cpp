/*
 * Draws a polyline by projecting its points to screen pixels and giving the painter one strip with
 * a width and colour per point. Paint brings local points into world space, then PaintWorldStrip
 * projects and blends them. Both reuse static buffers between calls, so painting must stay on one
 * thread and not re-enter itself.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

LineRenderer::LineRenderer(const Def& def)
    : startWidth(def.startWidth),
      endWidth(def.endWidth),
      startColor(def.startColor),
      endColor(def.endColor),
      useWorldSpace(def.useWorldSpace),
      loop(def.loop),
      positions_(def.positions) {
    sortingOrder = def.sortingOrder;
    SetSortingLayerName(def.sortingLayer);
}

// A negative count is treated as zero and empties the line.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        // The key holds the object's path but not the index, so different bad indices on one
        // object share a warning.
        LogWarningOnce(fmt::format("line-index:{}", gameObject().Path()),
                       "LineRenderer on {}: position {} is outside 0..{}", gameObject().Path(), index,
                       positionCount() - 1);
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is silent here and reads as the zero vector.
    if (index < 0 || index >= positionCount()) return Vector3();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Paint(RenderContext& context) {
    if (positions_.size() < 2) return;
    static std::vector<Vector3> world;
    world.clear();
    for (const Vector3& p : positions_) world.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    PaintWorldStrip(context, world, startWidth, endWidth, startColor, endColor, shading(), loop);
}

void PaintWorldStrip(RenderContext& context, std::span<const Vector3> world, float startWidth, float endWidth,
                     const Color& startColor, const Color& endColor, const ShadingInputs& shading, bool loop) {
    const size_t n = world.size();
    if (n < 2) return;
    static std::vector<Vector2> points;
    static std::vector<float> widths;
    static std::vector<Color> colors;
    points.clear();
    widths.clear();
    colors.clear();
    const Camera& cam = context.camera;
    // With a size of 5 and a viewport 600 pixels high this is 600 / 10 = 60, so a width of 0.1
    // becomes 6 pixels. A size of zero or less uses 1 to avoid the division.
    const float pixelsPerUnit = cam.orthographicSize() > 0.0f ? cam.pixelRect().height / (2.0f * cam.orthographicSize()) : 1.0f;
    for (size_t i = 0; i < n; ++i) {
        // The blend follows the point index, not the distance: three points get 0, 0.5 and 1
        // however they are spaced. At least two points are needed for the divisor.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        Vector3 s = cam.WorldToScreenPoint(world[i]);
        points.emplace_back(s.x, s.y);
        widths.push_back((startWidth + (endWidth - startWidth) * t) * pixelsPerUnit);
        colors.push_back(shading.Shade(Color::LerpUnclamped(startColor, endColor, t)));
    }
    // The points are already screen pixels, so the painter must be switched before the strip is
    // stroked.
    context.UseScreenSpace();
    context.painter.StrokeStrip(points, widths, colors, loop);
}

}  // namespace engine
