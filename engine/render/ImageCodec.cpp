/*
 * Converts between PNG or JPEG bytes and plain RGBA pixels through SDL_image. Decode tests the
 * byte count, the signature and the declared size against the limits before SDL_image sees the
 * data, then confirms that the decoded size matches the header. EncodePng checks the buffer length
 * and writes through StringSink into a string. Both directions call InitOnce just before they need
 * the library, so refused input does not load it.
 */
#include "engine/render/ImageCodec.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace engine {
namespace {

constexpr unsigned char kPngSignature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Reads a big-endian number, so 00 00 01 00 gives 256. The caller must have checked that four
// bytes are there.
std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint16_t Be16(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// Offsets count from the start of the file: 8 signature bytes, chunk length at 8, type at 12,
// width at 16 and height at 20, hence the minimum of 24 bytes.
std::optional<std::pair<int, int>> PngSize(const unsigned char* p, std::size_t n) {
    // The first chunk must be IHDR: length 13, then width and height.
    if (n < 24 || Be32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = Be32(p + 16), h = Be32(p + 20);
    // Larger values would not fit in an int. Zero passes here and is refused by Decode.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

// Hops from segment to segment until a frame header gives the size. The loop condition keeps the
// marker and its length field inside the data.
std::optional<std::pair<int, int>> JpegSize(const unsigned char* p, std::size_t n) {
    // Skips the two-byte start marker, which Sniff has already matched.
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return std::nullopt;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            // Advancing by one lets the second 0xFF serve as the start of the real marker.
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so reading one would misplace every
        // later step.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
        std::uint16_t length = Be16(p + i + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the frame range but are not frame headers: Huffman tables, a
        // reserved code and arithmetic coding settings.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The size fields end nine bytes after the marker starts, and a length of 7 just
            // covers the length field, precision, height and width.
            if (i + 9 > n || length < 7) return std::nullopt;
            // JPEG stores the height before the width.
            int h = Be16(p + i + 5), w = Be16(p + i + 7);
            return std::pair<int, int>{w, h};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20.
        i += 2 + length;
    }
    return std::nullopt;
}

// A missing codec is logged once and not treated as fatal here; the load or save that needs it
// reports its own failure.
void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(wanted) & wanted) != wanted) {
            LogWarning("render.image: SDL_image could not load its PNG or JPEG support: {}", IMG_GetError());
        }
    });
}

std::optional<ImageCodec::Pixels> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

// An SDL stream that appends what is written to a string.
struct StringSink {
    // The stream keeps a pointer to out, so the string must outlive it. The close callback frees
    // the stream itself.
    static SDL_RWops* Open(std::string& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
        rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
            auto* s = static_cast<std::string*>(ctx->hidden.unknown.data1);
            // Writes append, so the current position and the end are both the string's size. Real
            // seeks are refused because earlier bytes cannot be revisited.
            if (whence == RW_SEEK_CUR && offset == 0) return static_cast<Sint64>(s->size());
            if (whence == RW_SEEK_END && offset == 0) return static_cast<Sint64>(s->size());
            return -1;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
            return count;
        };
        rw->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        return rw;
    }
};

}  // namespace

ImageCodec::Format ImageCodec::Sniff(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The length is tested first, so short or empty input is not read past its end.
    if (bytes.size() >= 8 && std::memcmp(p, kPngSignature, 8) == 0) return Format::Png;
    if (bytes.size() >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return Format::Jpeg;
    return Format::None;
}

std::optional<std::pair<int, int>> ImageCodec::DeclaredSize(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    switch (Sniff(bytes)) {
        case Format::Png: return PngSize(p, bytes.size());
        case Format::Jpeg: return JpegSize(p, bytes.size());
        case Format::None: break;
    }
    return std::nullopt;
}

std::optional<ImageCodec::Pixels> ImageCodec::Decode(std::string_view bytes, const Limits& limits, std::string* why) {
    if (bytes.size() > limits.maxBytes) {
        return Refuse(why, "image of " + std::to_string(bytes.size()) + " bytes is over the limit");
    }
    Format format = Sniff(bytes);
    if (format == Format::None) return Refuse(why, "not a PNG or JPEG");
    auto size = DeclaredSize(bytes);
    if (!size) return Refuse(why, "no image header");
    auto [w, h] = *size;
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
        return Refuse(why, "declared size " + std::to_string(w) + "x" + std::to_string(h) + " is outside the limits");
    }

    InitOnce();
    // SDL reads straight from the caller's bytes without copying them, so the stream must be
    // closed before they go away. The size is passed as an int, so maxBytes has to stay within int
    // range.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Refuse(why, "cannot read the bytes");
    // The loaders by name: the format-guessing one would accept formats we never checked.
    SDL_Surface* loaded = format == Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The named loaders leave the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
    if (!loaded) return Refuse(why, std::string("undecodable image: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Refuse(why, std::string("cannot convert the image: ") + SDL_GetError());
    // The limits were applied to the header's size, so a different decoded size would slip past
    // them.
    if (rgba->w != w || rgba->h != h) {
        SDL_FreeSurface(rgba);
        return Refuse(why, "decoded size differs from the header");
    }
    Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // The surface's pitch may exceed width times four, while the output is tightly packed.
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4,
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::string ImageCodec::EncodePng(const Pixels& pixels) {
    // The surface below reads height rows of width times four bytes, so the buffer must hold
    // exactly that many.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        return {};
    }
    InitOnce();
    // The surface borrows the pixels, and saving just reads them, which is why the const_cast is
    // acceptable. It is freed before this method returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                              pixels.width, pixels.height, 32, pixels.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    std::string out;
    SDL_RWops* rw = StringSink::Open(out);
    // The final 1 makes SDL_image close the stream, so it must not be closed again here.
    int rc = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    if (rc != 0) {
        LogWarning("render.image: PNG encoding failed: {}", IMG_GetError());
        // Anything already written to out is dropped, so callers do not receive half a PNG.
        return {};
    }
    return out;
}

}  // namespace engine
