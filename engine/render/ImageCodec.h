#pragma once
// The one PNG/JPEG codec of the program. Bytes from outside (downloads, caches, saves) are
// checked before any decoding: the signature names the format, and the picture size is read
// from the header by our own code, so a tiny file declaring a huge picture never allocates.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Straight alpha, four bytes a pixel, the top row first.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Callers pass a lower byte cap for downloads.
struct ImageLimits {
    std::size_t maxBytes = std::size_t{2} << 20;
    int maxWidth = 4096;
    int maxHeight = 4096;
};

class ImageCodec {
public:
    using Pixels = ImagePixels;
    using Limits = ImageLimits;

    enum class Format { None, Png, Jpeg };

    // PNG (89 50 4E 47 0D 0A 1A 0A) or JPEG (FF D8 FF); anything else, HTML error pages
    // included, is None.
    static Format Sniff(std::string_view bytes);
    // The picture size the header declares, read without decoding; none when no header is found.
    static std::optional<std::pair<int, int>> DeclaredSize(std::string_view bytes);

    // None (with the reason in `why`) for anything refused or undecodable; never throws.
    static std::optional<Pixels> Decode(std::string_view bytes, const Limits& limits = {}, std::string* why = nullptr);
    // Empty when the picture is empty or inconsistent.
    static std::string EncodePng(const Pixels& pixels);
};

}  // namespace engine
