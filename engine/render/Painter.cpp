/*
 * Builds triangle lists for shapes, strokes, images and text and hands them to the draw target or
 * to a recording. Emit maps a point through the current transform into vertices_ and Flush closes
 * the run, so one shape has to be flushed before another starts. Ellipses and rounded rectangles
 * first write their outline to path_, then pass it to a fan or a stroke. The scratch vectors are
 * members reused from call to call. Replay skips Emit and Flush and sends stored runs straight to
 * the target.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318531f;

// The unit perpendicular on the left of the direction of travel: from (0, 0) to (2, 0) it is (0,
// 1).
Vector2 Normal(const Vector2& from, const Vector2& to) {
    Vector2 d = (to - from).normalized();
    return {-d.y, d.x};
}
}  // namespace

// The transform applies while recording too, and Replay applies its own on top, so a recording
// keeps the caller's units only when made under the identity transform.
void Painter::Emit(const Vector2& p, const Color& c, const Vector2& uv) {
    vertices_.push_back(DrawVertex{transform_.Apply(p), c, uv});
}

// Ends one run. While recording, runEnds holds running totals rather than lengths: a rectangle's 6
// vertices followed by a 12-segment ring's 72 store 6 and 78. One image run marks the whole
// recording as not replayable.
void Painter::Flush(const Image* image) {
    if (recording_) {
        if (image) recording_->replayable = false;
        if (!vertices_.empty()) {
            recording_->vertices.insert(recording_->vertices.end(), vertices_.begin(), vertices_.end());
            recording_->runEnds.push_back(static_cast<uint32_t>(recording_->vertices.size()));
        }
    } else if (!vertices_.empty()) {
        target_->FillTriangles(vertices_, image);
    }
    vertices_.clear();
}

// Keeps a pointer to `into`, which must stay alive until EndRecording. detailScale_ stands in for
// the transform's scale, which says nothing yet about the size the shapes will be drawn at.
void Painter::BeginRecording(PainterRecording& into, float detailScale) {
    into.Clear();
    into.replayable = true;
    recording_ = &into;
    detailScale_ = detailScale;
}

void Painter::EndRecording() { recording_ = nullptr; }

// Runs keep their recorded order and their separate FillTriangles calls. A recording that is not
// replayable draws nothing, so the caller has to check the flag and paint those shapes directly.
void Painter::Replay(const PainterRecording& recording) {
    if (!recording.replayable) return;
    uint32_t begin = 0;
    for (uint32_t end : recording.runEnds) {
        vertices_.clear();
        for (uint32_t i = begin; i < end; ++i) {
            const DrawVertex& v = recording.vertices[i];
            vertices_.push_back(DrawVertex{transform_.Apply(v.position), v.color, v.uv});
        }
        target_->FillTriangles(vertices_, nullptr);
        begin = end;
    }
    vertices_.clear();
}

// About 6 pixels to a segment: radius 0.5 at 100 pixels a unit is 50 pixels, a circumference of
// 314, so 53 segments. The limits take over below about 11 pixels and above about 91.
int Painter::SegmentsFor(float radius) const {
    float pixels = std::fabs(radius) * DetailScale();
    int n = static_cast<int>(std::ceil(kTwoPi * pixels / 6.0f));
    return std::clamp(n, 12, 96);
}

// The triangles share points[0]: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4). On a concave
// outline some of them could cover area outside it.
void Painter::FillConvex(std::span<const Vector2> points, const Color& color) {
    if (points.size() < 3) return;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        Emit(points[0], color);
        Emit(points[i], color);
        Emit(points[i + 1], color);
    }
    Flush();
}

void Painter::FillFan(const Vector2& center, std::span<const Vector2> rim, const Color& color) {
    if (rim.size() < 2) return;
    for (size_t i = 0; i < rim.size(); ++i) {
        Emit(center, color);
        Emit(rim[i], color);
        Emit(rim[(i + 1) % rim.size()], color);
    }
    Flush();
}

void Painter::FillPolygon(std::span<const Vector2> points, const Color& color) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return;
    // Twice the signed area, positive when counter-clockwise: the unit square sums to 2, or to -2
    // the other way round. Multiplying by its sign lets the tests below assume one winding.
    float area2 = 0.0f;
    for (int i = 0; i < n; ++i) area2 += Vector2::Cross(points[i], points[(i + 1) % n]);
    const float orientation = area2 >= 0.0f ? 1.0f : -1.0f;
    indices_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) indices_[static_cast<size_t>(i)] = i;

    // Ear clipping: fine for the few dozen points a content outline has.
    auto convex = [&](const Vector2& a, const Vector2& b, const Vector2& c) {
        return Vector2::Cross(b - a, c - b) * orientation > 0.0f;
    };
    auto inside = [&](const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
        float d1 = Vector2::Cross(b - a, p - a) * orientation;
        float d2 = Vector2::Cross(c - b, p - b) * orientation;
        float d3 = Vector2::Cross(a - c, p - c) * orientation;
        return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
    };
    // A pass removes one index whether or not it finds an ear, so n - 3 passes are enough; the
    // guard is a backstop.
    int guard = n * n + 8;
    while (indices_.size() > 3 && guard-- > 0) {
        const int m = static_cast<int>(indices_.size());
        bool clipped = false;
        for (int i = 0; i < m; ++i) {
            const Vector2& a = points[static_cast<size_t>(indices_[static_cast<size_t>((i + m - 1) % m)])];
            const Vector2& b = points[static_cast<size_t>(indices_[static_cast<size_t>(i)])];
            const Vector2& c = points[static_cast<size_t>(indices_[static_cast<size_t>((i + 1) % m)])];
            if (!convex(a, b, c)) continue;
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                // The ear's own corners lie on its edges, which count as inside, and would block
                // it.
                if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
                empty = !inside(points[static_cast<size_t>(indices_[static_cast<size_t>(j)])], a, b, c);
            }
            if (!empty) continue;
            Emit(a, color), Emit(b, color), Emit(c, color);
            // Cutting off b joins a to c. The positions after i shift, so the search starts again.
            indices_.erase(indices_.begin() + i);
            clipped = true;
            break;
        }
        // Degenerate (collinear or crossing) input: drop a point rather than loop forever.
        if (!clipped) indices_.erase(indices_.begin());
    }
    if (indices_.size() == 3) {
        Emit(points[static_cast<size_t>(indices_[0])], color);
        Emit(points[static_cast<size_t>(indices_[1])], color);
        Emit(points[static_cast<size_t>(indices_[2])], color);
    }
    Flush();
}

void Painter::FillRect(const Rect& r, const Color& color) {
    const Vector2 quad[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    FillConvex(quad, color);
}

// The larger radius sets the count, so a flat ellipse is divided as finely as a circle around it.
// The last point stops one step short of the first; whoever uses the path closes it.
void Painter::EllipsePath(const Vector2& center, const Vector2& radii, std::vector<Vector2>& out) const {
    out.clear();
    int n = SegmentsFor(std::max(std::fabs(radii.x), std::fabs(radii.y)));
    for (int i = 0; i < n; ++i) {
        float t = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        out.emplace_back(center.x + std::cos(t) * radii.x, center.y + std::sin(t) * radii.y);
    }
}

void Painter::RoundedRectPath(const Rect& r, float radius, std::vector<Vector2>& out) const {
    out.clear();
    // At most half the shorter side: radius 3 on a 4 by 2 rectangle becomes 1, so opposite arcs
    // meet without crossing.
    float rad = std::clamp(radius, 0.0f, std::min(std::fabs(r.width), std::fabs(r.height)) * 0.5f);
    if (rad <= 0.0f) {
        out.insert(out.end(), {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}});
        return;
    }
    int perCorner = std::max(2, SegmentsFor(rad) / 4);
    // The order matches the start angles below, beginning at the bottom right; another order would
    // make the outline cross itself.
    const Vector2 centers[4] = {{r.xMax() - rad, r.yMin() + rad},
                                {r.xMax() - rad, r.yMax() - rad},
                                {r.xMin() + rad, r.yMax() - rad},
                                {r.xMin() + rad, r.yMin() + rad}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = kTwoPi * (static_cast<float>(corner) - 1.0f) / 4.0f;  // -90, 0, 90, 180 degrees
        for (int i = 0; i <= perCorner; ++i) {
            float t = start + (kTwoPi / 4.0f) * static_cast<float>(i) / static_cast<float>(perCorner);
            out.emplace_back(centers[corner].x + std::cos(t) * rad, centers[corner].y + std::sin(t) * rad);
        }
    }
}

void Painter::FillRoundedRect(const Rect& r, float radius, const Color& color) {
    RoundedRectPath(r, radius, path_);
    FillFan(r.center(), path_, color);
}

void Painter::FillEllipse(const Vector2& center, const Vector2& radii, const Color& color) {
    EllipsePath(center, radii, path_);
    FillFan(center, path_, color);
}

// A segment is a four-sided piece split along a to c. An inner radius of 0 gives a plain disc,
// with half the triangles empty.
void Painter::FillRing(const Vector2& center, float innerRadius, float outerRadius, const Color& color) {
    int n = SegmentsFor(outerRadius);
    for (int i = 0; i < n; ++i) {
        float t0 = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        float t1 = kTwoPi * static_cast<float>(i + 1) / static_cast<float>(n);
        Vector2 d0(std::cos(t0), std::sin(t0)), d1(std::cos(t1), std::sin(t1));
        Vector2 a = center + d0 * innerRadius, b = center + d0 * outerRadius;
        Vector2 c = center + d1 * outerRadius, e = center + d1 * innerRadius;
        Emit(a, color), Emit(b, color), Emit(c, color);
        Emit(a, color), Emit(c, color), Emit(e, color);
    }
    Flush();
}

void Painter::Line(const Vector2& a, const Vector2& b, float width, const Color& color) {
    const Vector2 pts[2] = {a, b};
    StrokePolyline(pts, width, color, false);
}

void Painter::StrokePolyline(std::span<const Vector2> points, float width, const Color& color, bool closed) {
    const float w[1] = {width};
    const Color c[1] = {color};
    StrokeStrip(points, w, c, closed);
}

// A point has one offset, shared by the segments on both sides of it, so joints have no gaps.
// Widths are full widths, halved here because the offset is laid off to both sides.
void Painter::StrokeStrip(std::span<const Vector2> points, std::span<const float> widths,
                          std::span<const Color> colors, bool closed) {
    const size_t n = points.size();
    if (n < 2 || widths.empty() || colors.empty()) return;
    auto widthAt = [&](size_t i) { return widths[std::min(i, widths.size() - 1)] * 0.5f; };
    auto colorAt = [&](size_t i) { return colors[std::min(i, colors.size() - 1)]; };

    // Mitred offsets, limited so that a sharp turn cannot throw a spike across the screen.
    offsets_.assign(n, Vector2());
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        const Vector2& p = points[i];
        const Vector2& prev = points[(i + n - 1) % n];
        const Vector2& next = points[(i + 1) % n];
        Vector2 nIn = hasPrev ? Normal(prev, p) : Vector2();
        Vector2 nOut = hasNext ? Normal(p, next) : Vector2();
        // A zero-length segment has no normal; the other side's decides.
        if (nIn.sqrMagnitude() == 0.0f) nIn = nOut;
        if (nOut.sqrMagnitude() == 0.0f) nOut = nIn;
        Vector2 m = (nIn + nOut).normalized();
        // The two normals cancel when the line turns straight back; nOut then gives a plain square
        // end.
        if (m.sqrMagnitude() == 0.0f) m = nOut;
        float along = m.sqrMagnitude() > 0.0f ? Vector2::Dot(m, nOut) : 1.0f;
        // Dividing by the cosine of half the turn keeps the stroke's width even: a right angle
        // gives 1 / 0.707, or 1.41 half widths. The floor of 0.25 limits this to 4, reached at
        // turns of about 151 degrees.
        float length = widthAt(i) / std::max(along, 0.25f);
        offsets_[i] = m * length;
    }
    size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        size_t i = s, j = (s + 1) % n;
        Vector2 al = points[i] + offsets_[i], ar = points[i] - offsets_[i];
        Vector2 bl = points[j] + offsets_[j], br = points[j] - offsets_[j];
        Color ci = colorAt(i), cj = colorAt(j);
        Emit(al, ci), Emit(ar, ci), Emit(br, cj);
        Emit(al, ci), Emit(br, cj), Emit(bl, cj);
    }
    Flush();
}

void Painter::StrokeRect(const Rect& r, float width, const Color& color) {
    const Vector2 quad[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    StrokePolyline(quad, width, color, true);
}

void Painter::StrokeEllipse(const Vector2& center, const Vector2& radii, float width, const Color& color) {
    EllipsePath(center, radii, path_);
    StrokePolyline(path_, width, color, true);
}

void Painter::DrawImage(const Image& image, const Rect& dst, const Color& tint, const Rect& uv) {
    // Returning before Flush means an empty image leaves a recording replayable.
    if (image.empty()) return;
    // uv y grows downward in the image while dst y grows upward.
    Vector2 bl(dst.xMin(), dst.yMin()), br(dst.xMax(), dst.yMin()), tr(dst.xMax(), dst.yMax()), tl(dst.xMin(), dst.yMax());
    Vector2 uvTl(uv.xMin(), uv.yMin()), uvTr(uv.xMax(), uv.yMin()), uvBr(uv.xMax(), uv.yMax()), uvBl(uv.xMin(), uv.yMax());
    Emit(bl, tint, uvBl), Emit(br, tint, uvBr), Emit(tr, tint, uvTr);
    Emit(bl, tint, uvBl), Emit(tr, tint, uvTr), Emit(tl, tint, uvTl);
    Flush(&image);
}

// Glyphs are made at whole pixel sizes: 0.5 units at 47 pixels a unit is 23.5, rounded to 24
// before the clamp.
int Painter::TextPixelSize(float size) const {
    return Fonts::ClampSize(static_cast<int>(std::lround(size * DetailScale())));
}

Vector2 Painter::MeasureText(std::string_view utf8, float size, FontStyle style) const {
    int px = TextPixelSize(size);
    // Dividing by the rounded pixel size, not by the exact scale, makes the box agree with the
    // glyphs DrawText places.
    return Fonts::Measure(utf8, px, style) * (size / static_cast<float>(px));
}

void Painter::DrawText(std::string_view utf8, const Vector2& position, float size, const Color& color,
                       const Vector2& align, FontStyle style) {
    if (size <= 0.0f || utf8.empty()) return;
    const int px = TextPixelSize(size);
    const float unit = size / static_cast<float>(px);
    const Vector2 box = Fonts::Measure(utf8, px, style) * unit;
    const float lineHeight = static_cast<float>(Fonts::LineHeight(px, style)) * unit;
    const float left = position.x - box.x * align.x;
    // The top of the first line: with a box 2 high and align.y 0.5 it is 1 above position.y. Lines
    // start at the same `left`, so align.x shifts the whole box, not single lines.
    float lineTop = position.y + box.y * (1.0f - align.y);
    float pen = left;
    char32_t previous = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\n') {
            lineTop -= lineHeight;
            pen = left;
            previous = 0;
            continue;
        }
        const Glyph* g = Fonts::GetGlyph(cp, px, style);
        if (!g) return;
        pen += static_cast<float>(Fonts::Kerning(previous, cp, px, style)) * unit;
        if (!g->image.empty()) {
            float x0 = pen + static_cast<float>(g->offsetX) * unit;
            float h = static_cast<float>(g->image.height) * unit;
            DrawImage(g->image, Rect(x0, lineTop - h, static_cast<float>(g->image.width) * unit, h), color);
        }
        pen += static_cast<float>(g->advance) * unit;
        previous = cp;
    }
}

}  // namespace engine
