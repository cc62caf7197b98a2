#pragma once
// A CPU-side RGBA picture: glyphs, textures and software frames. Backends that upload it keep
// their own copy keyed by id and version, so a change to the pixels must bump the version.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    Image();
    Image(int w, int h);
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;

    int width = 0;
    int height = 0;
    // Straight (not premultiplied) alpha, four bytes a pixel, the top row first.
    std::vector<uint8_t> rgba;
    uint64_t id = 0;
    uint32_t version = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    void Resize(int w, int h);
    void Touch() { ++version; }
    uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

}  // namespace engine
