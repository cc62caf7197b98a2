/*
 * Gives each newly constructed or copied image its own id and raises the version when its contents
 * are replaced, so texture caches can tell pictures and their revisions apart.
 */
#include "engine/render/Image.h"

#include <atomic>

namespace engine {

namespace {
uint64_t NextImageId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Image::Image() : id(NextImageId()) {}

Image::Image(int w, int h) : id(NextImageId()) { Resize(w, h); }

// A copy is a different picture as far as texture caches go.
Image::Image(const Image& other)
    : width(other.width), height(other.height), rgba(other.rgba), id(NextImageId()), version(0) {}

// The target keeps its id, so this counts as a new version of the same picture.
Image& Image::operator=(const Image& other) {
    if (this != &other) {
        width = other.width;
        height = other.height;
        rgba = other.rgba;
        ++version;
    }
    return *this;
}

void Image::Resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    // Old pixels are wiped to transparent black, even at an unchanged size.
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    ++version;
}

}  // namespace engine
