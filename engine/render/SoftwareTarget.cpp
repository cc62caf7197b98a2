/*
 * Draws into an image it owns, whose rows run top-down while callers give bottom-up coordinates,
 * so each entry point flips y. FillTriangles passes each whole triangle to FillTriangle, which
 * tests the pixel centres in its bounding box and blends those inside. The clip bounds are kept
 * within the image, and the pixel loops rely on that instead of checking each write.
 */
#include "engine/render/SoftwareTarget.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {

namespace {
// Twice the signed area of the triangle a, b, p; the sign tells on which side of the edge p lies.
// With a (0,0), b (4,0) and p (0,3) it is 12.
float Edge(const Vector2& a, const Vector2& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SoftwareTarget::SoftwareTarget(int width, int height) : image_(width, height) { ClearClipRect(); }

void SoftwareTarget::Clear(const Color& color) {
    const uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (int y = clipY0_; y < clipY1_; ++y) {
        for (int x = clipX0_; x < clipX1_; ++x) std::copy(px, px + 4, image_.pixel(x, y));
    }
    image_.Touch();
}

void SoftwareTarget::SetClipRect(const Rect& pixels) {
    int h = image_.height;
    clipX0_ = std::clamp(static_cast<int>(std::lround(pixels.xMin())), 0, image_.width);
    clipX1_ = std::clamp(static_cast<int>(std::lround(pixels.xMax())), clipX0_, image_.width);
    // yMax gives the first row: at height 100, y from 10 to 30 becomes rows 70 up to but not
    // including 90.
    clipY0_ = std::clamp(h - static_cast<int>(std::lround(pixels.yMax())), 0, h);
    clipY1_ = std::clamp(h - static_cast<int>(std::lround(pixels.yMin())), clipY0_, h);
}

void SoftwareTarget::ClearClipRect() {
    clipX0_ = 0;
    clipY0_ = 0;
    clipX1_ = image_.width;
    clipY1_ = image_.height;
}

void SoftwareTarget::FillTriangles(std::span<const DrawVertex> vertices, const Image* image) {
    if (image && image->empty()) return;
    // Testing i + 2 skips an incomplete last triangle and avoids the unsigned wrap that size() - 2
    // would have on an empty span.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) FillTriangle(vertices[i], vertices[i + 1], vertices[i + 2], image);
    image_.Touch();
}

void SoftwareTarget::FillTriangle(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc, const Image* tex) {
    // Work in top-down pixel rows so that pixel centres are (x + 0.5, row + 0.5).
    const float h = static_cast<float>(image_.height);
    const DrawVertex* v1 = &vb;
    const DrawVertex* v2 = &vc;
    Vector2 a(va.position.x, h - va.position.y), b(vb.position.x, h - vb.position.y), c(vc.position.x, h - vc.position.y);
    float area = Edge(a, b, c.x, c.y);
    if (!(std::fabs(area) > 1e-12f)) return;  // degenerate, or NaN input
    // The inside test expects a positive area. Swapping two corners flips the sign, and v1 and v2
    // must follow so that colours and uvs stay with their corners.
    if (area < 0.0f) {
        std::swap(b, c);
        std::swap(v1, v2);
        area = -area;
    }

    auto clampi = [](float v, int lo, int hi) {
        // Converting a non-finite float to int is undefined; as an upper bound, lo leaves an empty
        // range.
        if (!std::isfinite(v)) return lo;
        return std::clamp(static_cast<int>(std::floor(v)), lo, hi);
    };
    int x0 = clampi(std::min({a.x, b.x, c.x}), clipX0_, clipX1_);
    // The upper bound is exclusive, so a largest x of 7.2 gives 8 and column 7 is still visited.
    int x1 = clampi(std::max({a.x, b.x, c.x}) + 1.0f, clipX0_, clipX1_);
    int y0 = clampi(std::min({a.y, b.y, c.y}), clipY0_, clipY1_);
    int y1 = clampi(std::max({a.y, b.y, c.y}) + 1.0f, clipY0_, clipY1_);

    // Top-left rule: a pixel centre exactly on an edge shared by two triangles belongs to one of
    // them, so translucent shapes made of several triangles show no seams.
    auto topLeft = [](const Vector2& from, const Vector2& to) {
        float dx = to.x - from.x, dy = to.y - from.y;
        // With positive area and rows running down, an edge going up is a left edge and a level
        // one going right is a top edge. A neighbour walks the shared edge the other way, so just
        // one of the two accepts it.
        return dy < 0.0f || (dy == 0.0f && dx > 0.0f);
    };
    const bool tl0 = topLeft(b, c), tl1 = topLeft(c, a), tl2 = topLeft(a, b);
    auto in = [](float w, bool tl) { return w > 0.0f || (w == 0.0f && tl); };

    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            // Each value belongs to the corner opposite its edge, and together they add up to
            // area, so the divisions below give weights that sum to 1. For corners (0,0), (4,0),
            // (0,3) and centre (0.5,0.5) they are 8.5, 1.5 and 2, out of 12.
            float w0 = Edge(b, c, px, py), w1 = Edge(c, a, px, py), w2 = Edge(a, b, px, py);
            if (!in(w0, tl0) || !in(w1, tl1) || !in(w2, tl2)) continue;
            float l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            float r = va.color.r * l0 + v1->color.r * l1 + v2->color.r * l2;
            float g = va.color.g * l0 + v1->color.g * l1 + v2->color.g * l2;
            float bl = va.color.b * l0 + v1->color.b * l1 + v2->color.b * l2;
            float al = va.color.a * l0 + v1->color.a * l1 + v2->color.a * l2;
            if (tex) {
                float u = va.uv.x * l0 + v1->uv.x * l1 + v2->uv.x * l2;
                float v = va.uv.y * l0 + v1->uv.y * l1 + v2->uv.y * l2;
                // Takes the nearest texel without filtering. The clamp is needed at the far edge:
                // u = 1 on a width of 64 gives 64, which becomes 63.
                int tx = std::clamp(static_cast<int>(u * static_cast<float>(tex->width)), 0, tex->width - 1);
                int ty = std::clamp(static_cast<int>(v * static_cast<float>(tex->height)), 0, tex->height - 1);
                const uint8_t* s = tex->pixel(tx, ty);
                r *= s[0] / 255.0f;
                g *= s[1] / 255.0f;
                bl *= s[2] / 255.0f;
                al *= s[3] / 255.0f;
            }
            al = std::clamp(al, 0.0f, 1.0f);
            if (al <= 0.0f) continue;
            uint8_t* d = image_.pixel(x, y);
            // Source-over blending with unpremultiplied colour: white at alpha 0.5 over opaque
            // black gives 128 in each colour channel and keeps alpha at 255.
            float inv = 1.0f - al;
            d[0] = ToByte(r * al + d[0] / 255.0f * inv);
            d[1] = ToByte(g * al + d[1] / 255.0f * inv);
            d[2] = ToByte(bl * al + d[2] / 255.0f * inv);
            d[3] = ToByte(al + d[3] / 255.0f * inv);
        }
    }
}

Color SoftwareTarget::PixelAt(int x, int y) const {
    int row = image_.height - 1 - y;
    if (x < 0 || x >= image_.width || row < 0 || row >= image_.height) return Color::clear;
    const uint8_t* p = image_.pixel(x, row);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool SoftwareTarget::SavePng(const std::string& path) const { return SaveImagePng(image_, path); }

bool SaveImagePng(const Image& image, const std::string& path) {
    std::string png = image.empty() ? std::string() : ImageCodec::EncodePng(ImagePixels{image.width, image.height, image.rgba});
    // Returning before the file is opened leaves an existing file at that path untouched.
    if (png.empty()) {
        LogError("Cannot write {}: the image is empty", path);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Catches a failed open as well, since writing to an unopened stream sets its error state.
    if (!out) {
        LogError("Cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
