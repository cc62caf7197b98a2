/*
 * Moves picture bytes into and out of a texture through the codec, for PNG output and for any
 * input it accepts.
 */
#include "engine/render/Texture2D.h"

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {

bool Texture2D::LoadImage(std::string_view bytes) {
    std::string why;
    std::optional<ImagePixels> pixels = ImageCodec::Decode(bytes, {}, &why);
    if (!pixels) {
        LogWarning("Texture \"{}\": image refused ({}); kept as it was", name, why);
        return false;
    }
    // The image is untouched until decoding has succeeded, so a refusal cannot leave a size that
    // disagrees with the pixels.
    image_.width = pixels->width;
    image_.height = pixels->height;
    image_.rgba = std::move(pixels->rgba);
    image_.Touch();
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    if (image_.empty()) return {};
    return ImageCodec::EncodePng(ImagePixels{image_.width, image_.height, image_.rgba});
}

}  // namespace engine
