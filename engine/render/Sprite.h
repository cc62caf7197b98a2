#pragma once
// A sprite is a named asset. Without art it is a content shape with fill and outline colours,
// a pixel size at 100 pixels per unit, a pivot and slice borders; with art it is a rectangle of a
// texture.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

enum class SpriteShape {
    Rect,
    RoundedRect,
    Circle,  // an ellipse when the size is not square
    Ring,
    Polygon,
    Capsule,
    Diamond,
    Triangle,
    Star,
    Bar,  // a health or progress bar: back colour, fill colour, fill amount from the material's "_Fill"
    Texture,
};

struct SpriteDef {
    std::string name;
    SpriteShape shape = SpriteShape::Rect;
    Vector2 pixelSize{100, 100};
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;  // left, bottom, right, top, in pixels
    Color fill = Color::white;
    Color outline = Color::clear;
    float outlineWidth = 0.0f;  // pixels
    float cornerRadius = 0.0f;  // pixels, rounded rects and bars
    float inner = 0.5f;         // ring hole and star valleys, as a fraction of the outer radius
    int points = 5;             // star points
    std::vector<Vector2> polygon;  // polygon outline in pixels about the pivot
    Color back = Color(0, 0, 0, 0.6f);  // bar background
};

class Sprite {
public:
    explicit Sprite(SpriteDef def) : def_(std::move(def)) {}

    // A texture sprite; `rect` is in texture pixels, `pivot` normalised. Like every asset it is
    // never unloaded; the texture must live as long.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit = 100.0f);
    // The labelled grey box drawn for a name the content does not know.
    static Sprite Placeholder(std::string_view name);

    const std::string& name() const { return def_.name; }
    const SpriteDef& def() const { return def_; }
    SpriteShape shape() const { return def_.shape; }
    bool isPlaceholder() const { return placeholder_; }
    Texture2D* texture() const { return texture_; }
    const Rect& textureRect() const { return textureRect_; }

    // World size at scale 1.
    Vector2 size() const { return def_.pixelSize / def_.pixelsPerUnit; }
    // Local bounds in world units, with the pivot at the origin.
    Rect localRect() const;

private:
    SpriteDef def_;
    bool placeholder_ = false;
    Texture2D* texture_ = nullptr;
    Rect textureRect_;
};

// "#RRGGBB", "#RRGGBBAA" or a plain colour name (white, black, red, green, blue, yellow, cyan,
// magenta, orange, purple, grey/gray, clear).
std::optional<Color> ParseColor(std::string_view text);

struct SpriteLibraryData {
    std::vector<SpriteDef> sprites;
    std::vector<std::string> sortingLayers;
};

// Reads the sprite library text. Bad entries and fields are reported once and skipped or
// defaulted; malformed text gives an empty library.
SpriteLibraryData ParseSpriteLibrary(std::string_view jsonText, std::string_view sourceName);

}  // namespace engine
