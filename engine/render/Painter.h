#pragma once
// Shapes, lines, images and text on any DrawTarget, through an affine map from the caller's units
// (world units for renderers, reference pixels for UI) to target pixels. Sizes and widths are in
// the caller's units too, so a 0.1-unit outline stays 0.1 units at any zoom.
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/DrawTarget.h"
#include "engine/render/Fonts.h"

namespace engine {

// Triangles a Painter built without drawing them, in the units it was given: drawn later through
// any transform by Painter::Replay, as if built there.
struct PainterRecording {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> runEnds;  // one run for each FillTriangles the shapes would have made
    bool replayable = false;        // false when a run needed an image, which is not kept
    void Clear() {
        vertices.clear();
        runEnds.clear();
        replayable = false;
    }
};

class Painter {
public:
    explicit Painter(DrawTarget& target) : target_(&target) {}

    DrawTarget& target() const { return *target_; }
    void Retarget(DrawTarget& target) {
        target_ = &target;
        transform_ = Affine2();
    }
    const Affine2& transform() const { return transform_; }
    void SetTransform(const Affine2& m) { transform_ = m; }

    void FillConvex(std::span<const Vector2> points, const Color& color);
    // A polygon that every ray from `center` crosses once (stars, rounded shapes).
    void FillFan(const Vector2& center, std::span<const Vector2> rim, const Color& color);
    // Any simple polygon (no self-crossings), either winding.
    void FillPolygon(std::span<const Vector2> points, const Color& color);
    void FillRect(const Rect& r, const Color& color);
    void FillRoundedRect(const Rect& r, float radius, const Color& color);
    void FillEllipse(const Vector2& center, const Vector2& radii, const Color& color);
    void FillRing(const Vector2& center, float innerRadius, float outerRadius, const Color& color);

    void Line(const Vector2& a, const Vector2& b, float width, const Color& color);
    void StrokePolyline(std::span<const Vector2> points, float width, const Color& color, bool closed);
    // Per-point widths and colours, for trails and tapered lines. Spans shorter than the points
    // repeat their last entry.
    void StrokeStrip(std::span<const Vector2> points, std::span<const float> widths, std::span<const Color> colors,
                     bool closed);
    void StrokeRect(const Rect& r, float width, const Color& color);
    void StrokeEllipse(const Vector2& center, const Vector2& radii, float width, const Color& color);

    // `uv` selects the part of the image, (0, 0) at its top-left.
    void DrawImage(const Image& image, const Rect& dst, const Color& tint, const Rect& uv = Rect(0, 0, 1, 1));
    // `size` is the font's pixel size in caller units; `align` (0..1, 0..1) is the point of the
    // text box placed at `position`: (0, 0) bottom-left, (0.5, 0.5) centre.
    void DrawText(std::string_view utf8, const Vector2& position, float size, const Color& color,
                  const Vector2& align = Vector2(0, 0), FontStyle style = FontStyle::Regular);
    // The text box in caller units, as DrawText lays it out.
    Vector2 MeasureText(std::string_view utf8, float size, FontStyle style = FontStyle::Regular) const;

    // Outline points of common shapes, counter-clockwise, into `out` (cleared first).
    void EllipsePath(const Vector2& center, const Vector2& radii, std::vector<Vector2>& out) const;
    void RoundedRectPath(const Rect& r, float radius, std::vector<Vector2>& out) const;
    int SegmentsFor(float radius) const;

    // Until EndRecording, shapes go into `into` in the current units instead of to the target,
    // with curves as finely divided as `detailScale` pixels a unit asks (the scale they will be
    // drawn at).
    void BeginRecording(PainterRecording& into, float detailScale);
    void EndRecording();
    // Draws a replayable recording through the current transform.
    void Replay(const PainterRecording& recording);

private:
    void Emit(const Vector2& p, const Color& c, const Vector2& uv = Vector2());
    void Flush(const Image* image = nullptr);
    int TextPixelSize(float size) const;
    float DetailScale() const { return recording_ ? detailScale_ : transform_.MeanScale(); }

    DrawTarget* target_;
    Affine2 transform_;
    std::vector<DrawVertex> vertices_;
    std::vector<Vector2> path_;
    std::vector<Vector2> offsets_;
    std::vector<int> indices_;
    PainterRecording* recording_ = nullptr;
    float detailScale_ = 1.0f;
};

}  // namespace engine
