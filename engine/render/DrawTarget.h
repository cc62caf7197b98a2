#pragma once
// What every drawing surface offers: coloured (optionally textured) triangles in target pixels,
// origin bottom-left, y up, like screen points. Shapes, text and images are built on top by
// Painter, so the window, the software rasteriser and the UI share one set of primitives.
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine {

struct DrawVertex {
    Vector2 position;
    Color color = Color::white;
    // Texture coordinates in [0, 1], (0, 0) at the image's top-left.
    Vector2 uv;
};

class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(const Color& color) = 0;
    // Pixels outside the rectangle are left alone until ClearClipRect.
    virtual void SetClipRect(const Rect& pixels) = 0;
    virtual void ClearClipRect() = 0;
    // Three vertices per triangle; any winding. With an image, each pixel is the image sample times
    // the vertex colour.
    virtual void FillTriangles(std::span<const DrawVertex> vertices, const Image* image = nullptr) = 0;
    // A target may hold triangles back to submit many at once; this hands on what it holds.
    // Drawing that reaches the same surface by another road, and presenting it, come after a
    // flush, so the held triangles stay beneath what is drawn later.
    virtual void Flush() {}
};

}  // namespace engine
