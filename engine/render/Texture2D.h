#pragma once
// A named picture that sprites can cut rectangles from.
#include <string>

#include "engine/render/Image.h"

namespace engine {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height, std::string name = {}) : name(std::move(name)), image_(width, height) {}

    std::string name;
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    Image& mutableImage() {
        image_.Touch();
        return image_;
    }

private:
    Image image_;
};

}  // namespace engine
