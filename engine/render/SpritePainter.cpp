/*
 * Turns a sprite definition and its paint settings into painter calls. PaintSprite places the
 * drawn area about the pivot, splits it into tiles when asked, and passes each rectangle to
 * PaintShape or PaintTexture. With a cache, a shape is recorded under a key of its inputs and
 * replayed while that key holds. Shape paths are built in one shared static vector, so painting
 * must stay on one thread. SpriteBounds repeats the placement arithmetic without drawing, so a
 * change to one must be made in the other.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Limit per axis, so a tiny sprite over a huge area costs at most 64 x 64 = 4096 draws.
constexpr int kMaxTiles = 64;

// Inputs for painting one rectangle. It holds references, so it must not outlive the PaintSprite
// call that builds it. When tiling, the area is a single tile and the scale is that tile's.
struct ShapeContext {
    Painter& painter;
    const SpriteDef& def;
    const SpritePaint& paint;
    Rect area;            // local units
    Vector2 scale;        // drawn size / natural size
    float unitsPerPixel;  // for outline widths and radii
};

// Tint first, then shading. The cache key in PaintSprite repeats this order and must change with
// it, or it no longer describes the colours drawn.
Color Shade(const ShapeContext& s, const Color& c) { return s.paint.shading.Shade(c * s.paint.tint); }

// Capped at half the shorter side, so opposite strokes cannot pass each other. At 100 pixels per
// unit 8 pixels give 0.08, but a box 0.1 high holds that to 0.05.
float Outline(const ShapeContext& s) {
    return std::min(s.def.outlineWidth * s.unitsPerPixel, std::min(s.area.width, s.area.height) * 0.5f);
}

// Tests the authored colour, before tint and shading, so fading a sprite by its tint does not move
// its path.
bool HasOutline(const ShapeContext& s) { return s.def.outline.a > 0.0f && s.def.outlineWidth > 0.0f; }

Rect Inset(const Rect& r, float by) { return Rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by); }

// The smaller axis governs, so corners stay circular. Simple draws at natural size, where the
// scale is 1, so the factor shows in tiles that are cut short: a tile of half width has scale
// (0.5, 1), which takes a radius of 0.1 to 0.05.
float CornerRadius(const ShapeContext& s, const Rect& r) {
    float radius = s.def.cornerRadius * s.unitsPerPixel;
    // Sliced keeps corners at their authored size; Simple scales them with the sprite.
    if (s.paint.mode != SpriteDrawMode::Sliced) radius *= std::min(std::fabs(s.scale.x), std::fabs(s.scale.y));
    return std::min(radius, std::min(r.width, r.height) * 0.5f);
}

// A fan needs every edge of the path to be visible from the area's centre, which holds for the
// diamond, triangle and star. Authored polygon points promise no such thing and take the general
// fill. The outline goes on last, over the edge of the fill.
void PathFill(const ShapeContext& s, const std::vector<Vector2>& path, bool starShaped) {
    if (starShaped) {
        s.painter.FillFan(s.area.center(), path, Shade(s, s.def.fill));
    } else {
        s.painter.FillPolygon(path, Shade(s, s.def.fill));
    }
    if (HasOutline(s)) s.painter.StrokePolyline(path, Outline(s), Shade(s, s.def.outline), true);
}

// Pulls each point towards the centre by half the outline, so the outline's outer edge is the
// shape's edge and sprites keep their authored size.
const std::vector<Vector2>& Shrunk(const ShapeContext& s, std::vector<Vector2>& path) {
    if (!HasOutline(s)) return path;
    Vector2 c = s.area.center();
    float half = Outline(s) * 0.5f;
    for (Vector2& p : path) {
        Vector2 d = p - c;
        float m = d.magnitude();
        // Points within half a width of the centre stay put, which avoids a division by zero and a
        // jump to the far side. With half at 0.05, a point 0.5 away is scaled by 0.9 to 0.45.
        if (m > half) p = c + d * ((m - half) / m);
    }
    return path;
}

// One outline at a time is built, so drawing reuses this instead of allocating per sprite.
std::vector<Vector2>& Scratch() {
    // The next call empties this path, so finish with the returned reference before another shape
    // asks for it.
    static std::vector<Vector2> path;
    path.clear();
    return path;
}

// The fill arrives already shaded, while the outline is shaded here. The stroke runs half its
// width inside the box and the corner radius shrinks by as much, which keeps the curves
// concentric: radius 0.1 with width 0.04 is stroked at 0.08.
void PaintBox(const ShapeContext& s, const Rect& r, float radius, const Color& fill, bool outline) {
    if (radius > 0.0f) {
        s.painter.FillRoundedRect(r, radius, fill);
    } else {
        s.painter.FillRect(r, fill);
    }
    if (outline && HasOutline(s)) {
        float w = Outline(s);
        Rect line = Inset(r, w * 0.5f);
        if (radius > 0.0f) {
            std::vector<Vector2>& path = Scratch();
            s.painter.RoundedRectPath(line, std::max(0.0f, radius - w * 0.5f), path);
            s.painter.StrokePolyline(path, w, Shade(s, s.def.outline), true);
        } else {
            s.painter.StrokeRect(line, w, Shade(s, s.def.outline));
        }
    }
}

void PaintShape(const ShapeContext& s) {
    const Rect& r = s.area;
    const Vector2 c = r.center();
    const Vector2 half(r.width * 0.5f, r.height * 0.5f);
    Painter& p = s.painter;
    switch (s.def.shape) {
        case SpriteShape::Rect:
            PaintBox(s, r, 0.0f, Shade(s, s.def.fill), true);
            break;
        case SpriteShape::RoundedRect:
            PaintBox(s, r, CornerRadius(s, r), Shade(s, s.def.fill), true);
            break;
        case SpriteShape::Capsule:
            PaintBox(s, r, std::min(r.width, r.height) * 0.5f, Shade(s, s.def.fill), true);
            break;
        case SpriteShape::Circle: {
            p.FillEllipse(c, half, Shade(s, s.def.fill));
            if (HasOutline(s)) {
                float w = Outline(s);
                p.StrokeEllipse(c, half - Vector2(w, w) * 0.5f, w, Shade(s, s.def.outline));
            }
            break;
        }
        case SpriteShape::Ring: {
            // The shorter half side serves both axes, so a ring stays circular in an oblong area.
            float outer = std::min(half.x, half.y);
            // Capped below 1 so that some band remains. An outer radius of 0.5 with inner 0.6
            // gives a hole of radius 0.3.
            float inner = outer * std::clamp(s.def.inner, 0.0f, 0.99f);
            p.FillRing(c, inner, outer, Shade(s, s.def.fill));
            if (HasOutline(s)) {
                // Both strokes lie within the band, one moved in from the rim and one out from the
                // hole, so each may take at most half of it.
                float w = std::min(Outline(s), (outer - inner) * 0.5f);
                p.StrokeEllipse(c, Vector2(outer, outer) - Vector2(w, w) * 0.5f, w, Shade(s, s.def.outline));
                p.StrokeEllipse(c, Vector2(inner, inner) + Vector2(w, w) * 0.5f, w, Shade(s, s.def.outline));
            }
            break;
        }
        case SpriteShape::Diamond: {
            std::vector<Vector2>& path = Scratch();
            path.insert(path.end(), {{c.x, r.yMin()}, {r.xMax(), c.y}, {c.x, r.yMax()}, {r.xMin(), c.y}});
            PathFill(s, Shrunk(s, path), true);
            break;
        }
        case SpriteShape::Triangle: {
            std::vector<Vector2>& path = Scratch();
            path.insert(path.end(), {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {c.x, r.yMax()}});
            PathFill(s, Shrunk(s, path), true);
            break;
        }
        case SpriteShape::Star: {
            std::vector<Vector2>& path = Scratch();
            int n = std::clamp(s.def.points, 3, 64);
            float inner = std::clamp(s.def.inner, 0.05f, 1.0f);
            for (int i = 0; i < 2 * n; ++i) {
                // Starts a quarter turn round, towards yMax, and alternates tips with valleys.
                // Five points give ten vertices, 36 degrees apart.
                float angle = 1.57079633f + 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
                float k = (i % 2 == 0) ? 1.0f : inner;
                path.emplace_back(c.x + std::cos(angle) * half.x * k, c.y + std::sin(angle) * half.y * k);
            }
            PathFill(s, Shrunk(s, path), true);
            break;
        }
        case SpriteShape::Polygon: {
            std::vector<Vector2>& path = Scratch();
            Vector2 natural = s.def.pixelSize;
            for (const Vector2& q : s.def.polygon) {
                // Authored about the pivot in pixels; stretch with the drawn area.
                float sx = natural.x > 0.0f ? r.width / natural.x : 0.0f;
                float sy = natural.y > 0.0f ? r.height / natural.y : 0.0f;
                Vector2 pivotLocal(r.x + s.def.pivot.x * r.width, r.y + s.def.pivot.y * r.height);
                // For a sprite 100 pixels wide drawn 2 units wide, sx is 0.02, so a point at x 25
                // lands 0.5 from the pivot.
                path.emplace_back(pivotLocal.x + q.x * sx, pivotLocal.y + q.y * sy);
            }
            // Not passed through Shrunk: the stroke is centred on the authored points and reaches
            // outside them, which SpriteBounds allows for.
            PathFill(s, path, false);
            break;
        }
        case SpriteShape::Bar: {
            float radius = CornerRadius(s, r);
            // Back, fill and outline are layered in that order. Both boxes are painted without an
            // outline, since the single one drawn last must go round the whole bar and not the
            // shortened fill.
            PaintBox(s, r, radius, Shade(s, s.def.back), false);
            float fill = s.paint.shading.Has("_Fill") ? std::clamp(s.paint.shading.Float("_Fill"), 0.0f, 1.0f) : 1.0f;
            float inset = HasOutline(s) ? Outline(s) : 0.0f;
            Rect inner = Inset(r, inset);
            // Only the width shrinks, so the bar empties towards xMin: an inside width of 2 at
            // fill 0.25 leaves 0.5.
            inner.width *= fill;
            if (inner.width > 0.0f && inner.height > 0.0f) {
                // The radius gives way to the inset and then to the remaining width, so a nearly
                // empty bar is still a valid rounded box. With 0.04 left it is at most 0.02.
                PaintBox(s, inner, std::max(0.0f, std::min(radius - inset, inner.width * 0.5f)),
                         Shade(s, s.def.fill), false);
            }
            if (HasOutline(s)) {
                std::vector<Vector2>& path = Scratch();
                float w = Outline(s);
                p.RoundedRectPath(Inset(r, w * 0.5f), std::max(0.0f, radius - w * 0.5f), path);
                p.StrokePolyline(path, w, Shade(s, s.def.outline), true);
            }
            break;
        }
        // PaintSprite sends textures to PaintTexture and they do not reach this switch.
        case SpriteShape::Texture:
            break;
    }
}

void PaintTexture(Painter& painter, const Sprite& sprite, const Rect& area, const SpritePaint& paint) {
    Texture2D* texture = sprite.texture();
    // Without pixels there is nothing to draw, and the size divisions below would have a zero
    // divisor.
    if (!texture || texture->image().empty()) return;
    const Rect& tr = sprite.textureRect();
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // In a texture 100 high, a rect at y 0 with height 25 and no offset starts at v 0.75, the
    // bottom quarter. The y offset is subtracted because that axis is turned over.
    Vector2 offset = paint.shading.TextureOffset();
    // Texture rects count rows from the bottom, image uv from the top.
    Rect uv(tr.x / tw + offset.x, 1.0f - (tr.y + tr.height) / th - offset.y, tr.width / tw, tr.height / th);
    painter.DrawImage(texture->image(), area, paint.shading.Shade(paint.tint), uv);
}

}  // namespace

Rect SpriteBounds(const Sprite& sprite, const SpritePaint& paint) {
    const SpriteDef& def = sprite.def();
    const Rect natural = sprite.localRect();
    Vector2 drawn = paint.mode == SpriteDrawMode::Simple ? natural.size() : paint.size;
    Rect area(-def.pivot.x * drawn.x, -def.pivot.y * drawn.y, drawn.x, drawn.y);
    float x0 = area.xMin(), y0 = area.yMin(), x1 = area.xMax(), y1 = area.yMax();
    if (def.shape == SpriteShape::Polygon && def.pixelSize.x > 0.0f && def.pixelSize.y > 0.0f) {
        // Authored about the pivot in pixels and stretched with the area, as PaintShape places them.
        const float sx = area.width / def.pixelSize.x, sy = area.height / def.pixelSize.y;
        const Vector2 pivot(area.x + def.pivot.x * area.width, area.y + def.pivot.y * area.height);
        for (const Vector2& q : def.polygon) {
            x0 = std::min(x0, pivot.x + q.x * sx), x1 = std::max(x1, pivot.x + q.x * sx);
            y0 = std::min(y0, pivot.y + q.y * sy), y1 = std::max(y1, pivot.y + q.y * sy);
        }
    }
    // A mitred join reaches at most twice the outline's width past its path, which lies inside.
    const float reach = 2.0f * std::max(def.outlineWidth, 0.0f) / def.pixelsPerUnit;
    x0 -= reach, y0 -= reach, x1 += reach, y1 += reach;
    // PaintSprite mirrors its units about the pivot for a flip.
    if (paint.flipX) x0 = -std::exchange(x1, -x0);
    // The exchange stores -y0 in y1 and returns the old y1, so the ends swap as they change sign:
    // -0.2 to 0.8 becomes -0.8 to 0.2.
    if (paint.flipY) y0 = -std::exchange(y1, -y0);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

namespace {
// Part of each cache key. The key has the sprite's address but not its polygon, corner radius or
// point count, so this counter is what makes recordings stale when a definition is replaced.
uint32_t shapesGeneration = 0;
}  // namespace

void ForgetSpriteShapes() { ++shapesGeneration; }

void PaintSprite(Painter& painter, const Sprite& sprite, const SpritePaint& paint, SpriteShapeCache* cache) {
    const SpriteDef& def = sprite.def();
    const Rect natural = sprite.localRect();
    const Affine2 base = painter.transform();
    const Affine2 flip = Affine2::Scale(paint.flipX ? -1.0f : 1.0f, paint.flipY ? -1.0f : 1.0f);
    painter.SetTransform(base * flip);

    Vector2 drawn = paint.mode == SpriteDrawMode::Simple ? natural.size() : paint.size;
    // The pivot falls on the origin: a 2 by 1 drawing with pivot (0.5, 0) spans -1 to 1 in x and 0
    // to 1 in y.
    Rect area(-def.pivot.x * drawn.x, -def.pivot.y * drawn.y, drawn.x, drawn.y);
    const float upp = 1.0f / def.pixelsPerUnit;

    auto paintOne = [&](const Rect& r) {
        if (r.width <= 0.0f || r.height <= 0.0f) return;
        if (sprite.shape() == SpriteShape::Texture) {
            PaintTexture(painter, sprite, r, paint);
            return;
        }
        Vector2 scale(natural.width > 0.0f ? r.width / natural.width : 1.0f,
                      natural.height > 0.0f ? r.height / natural.height : 1.0f);
        PaintShape(ShapeContext{painter, def, paint, r, scale, upp});
    };
    auto paintAll = [&] {
        if (paint.mode == SpriteDrawMode::Tiled && natural.width > 0.0f && natural.height > 0.0f) {
            // The small subtraction absorbs rounding, so a ratio of 3.00001 gives 3 tiles and not
            // a sliver of a fourth, while 2.5 still gives 3.
            int nx = std::clamp(static_cast<int>(std::ceil(area.width / natural.width - 1e-4f)), 1, kMaxTiles);
            int ny = std::clamp(static_cast<int>(std::ceil(area.height / natural.height - 1e-4f)), 1, kMaxTiles);
            // Tiles keep the natural width unless the area is narrower than one. With a natural
            // width of 1, an area of 2.5 has tiles 1 wide and an area of 0.6 has one tile of 0.6.
            float tw = area.width / std::max(area.width / natural.width, 1.0f);
            float th = area.height / std::max(area.height / natural.height, 1.0f);
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    float x = area.x + static_cast<float>(i) * tw, y = area.y + static_cast<float>(j) * th;
                    // The last row and column are cut to the area rather than overhanging it.
                    paintOne(Rect(x, y, std::min(tw, area.xMax() - x), std::min(th, area.yMax() - y)));
                }
            }
        } else {
            paintOne(area);
        }
    };

    const bool keepable = cache && SpriteShapeCache::enabled && sprite.shape() != SpriteShape::Texture &&
                          !(sprite.isPlaceholder() && !sprite.name().empty());
    if (keepable) {
        const ShadingInputs& sh = paint.shading;
        // The key takes the final colours, so a change of tint or material that leaves them equal
        // still reuses the recording.
        const Color fill = sh.Shade(def.fill * paint.tint), outline = sh.Shade(def.outline * paint.tint),
                    back = sh.Shade(def.back * paint.tint);
        const float fillAmount = sh.Has("_Fill") ? sh.Float("_Fill") : 1.0f;
        // The flip bits lie clear of the draw modes 0 to 2, so Tiled with flipX is 2 | 16 = 18.
        // The order of the values matters: slot 2, the mean scale, is read back below.
        SpriteShapeCache::Key key{&sprite, shapesGeneration,
                                  static_cast<int>(paint.mode) | (paint.flipX ? 16 : 0) | (paint.flipY ? 32 : 0),
                                  {drawn.x, drawn.y, painter.transform().MeanScale(), fill.r, fill.g, fill.b, fill.a,
                                   outline.r, outline.g, outline.b, outline.a, back.r, back.g, back.b, back.a,
                                   fillAmount}};
        if (!(key == cache->key_) || !cache->recording_.replayable) {
            // Built in the sprite's units with the flip applied, so drawing it is the pose alone:
            // the same products as building it through the whole transform.
            painter.SetTransform(flip);
            // The scale was taken from the full transform. The painter now holds the flip alone,
            // which says nothing of the drawn size that sets how finely curves are divided.
            painter.BeginRecording(cache->recording_, key.values[2]);
            paintAll();
            painter.EndRecording();
            cache->key_ = key;
        }
        // The recording was built under the flip alone, so the pose must be back in place before
        // the replay.
        painter.SetTransform(base);
        painter.Replay(cache->recording_);
        return;
    }

    paintAll();
    if (sprite.isPlaceholder() && !sprite.name().empty()) {
        // Sized to fit: the label is what tells a developer which name is missing.
        float textSize = area.height * 0.28f;
        float wide = painter.MeasureText(sprite.name(), textSize).x;
        // Width is taken as proportional to text size, so one correction is enough: a label 1.8
        // wide in an area 1 wide is halved to 0.9.
        if (wide > area.width * 0.9f) textSize *= area.width * 0.9f / wide;
        painter.DrawText(sprite.name(), area.center(), textSize, Color(0.1f, 0.1f, 0.1f, paint.tint.a),
                         Vector2(0.5f, 0.5f));
    }
    painter.SetTransform(base);
}

}  // namespace engine
