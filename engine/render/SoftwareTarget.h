#pragma once
// Rasterises triangles into an RGBA image on the CPU, with no window or GPU: frames for failure
// evidence and for checking what a scene draws.
#include <optional>
#include <string>

#include "engine/render/DrawTarget.h"

namespace engine {

class SoftwareTarget final : public DrawTarget {
public:
    SoftwareTarget(int width, int height);

    int width() const override { return image_.width; }
    int height() const override { return image_.height; }
    void Clear(const Color& color) override;
    void SetClipRect(const Rect& pixels) override;
    void ClearClipRect() override;
    void FillTriangles(std::span<const DrawVertex> vertices, const Image* image = nullptr) override;

    const Image& image() const { return image_; }
    // Reads a pixel by screen point (origin bottom-left).
    Color PixelAt(int x, int y) const;
    // False, with an error logged, when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    void FillTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Image* image);

    Image image_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // rows top-down, half-open
};

// Writes RGBA pixels as a PNG file through the image codec.
bool SaveImagePng(const Image& image, const std::string& path);

}  // namespace engine
