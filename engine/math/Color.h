/*
 * Holds colours as four floats and converts them to and from 8-bit channels. Packed or byte input
 * is divided by 255 on the way in, and Byte clamps and rounds on the way out. Arithmetic in
 * between is unclamped, so sums and scaled colours may leave [0, 1] until they are read as bytes.
 * Equality is borrowed from Vector4 and is therefore approximate.
 */
#pragma once
// A linear RGBA colour with float channels in [0, 1].
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Only declared here, because a constexpr member of type Color needs the complete struct; the
    // values follow below it.
    static const Color white, black, red, green, blue, yellow, cyan, magenta, grey, gray, clear;

    // 0xRRGGBBAA.
    static constexpr Color FromRgba32(uint32_t rgba) {
        // Red sits in the top byte: 0xFF8000FF gives r = 1, g = 128 / 255 (about 0.502), b = 0, a
        // = 1.
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }
    static constexpr Color FromBytes(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    // Rounded bytes, for drawing.
    uint8_t R8() const { return Byte(r); }
    uint8_t G8() const { return Byte(g); }
    uint8_t B8() const { return Byte(b); }
    uint8_t A8() const { return Byte(a); }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the colour; follow with WithAlpha to keep the old opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha subtracts too, so the difference of two opaque colours has alpha 0.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color& o) const {
        return Vector4(r, g, b, a) == Vector4(o.r, o.g, o.b, o.a);
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
    operator Vector4() const { return {r, g, b, a}; }

    static Color Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

private:
    // Clamping before the cast keeps the product within 0 to 255, so bright values saturate
    // instead of wrapping: 1.5 gives 255, and 0.25 gives 63.75, then 64.
    static uint8_t Byte(float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); }
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// In bytes this is 255, 235, 4, so it does not equal Color(1, 1, 0).
inline constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
// Differs from a default Color, whose alpha is 1 and which equals black.
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace engine
