#pragma once
// A named picture that sprites can cut rectangles from. Bytes go through the one image codec, with
// its checks, in both directions.
#include <string>
#include <string_view>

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

    // PNG or JPEG. Bytes the codec refuses give false, with a warning, and leave the texture as it was.
    bool LoadImage(std::string_view bytes);
    // Empty for an empty texture.
    std::string EncodeToPNG() const;

private:
    Image image_;
};

}  // namespace engine
