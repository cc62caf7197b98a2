#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

using nlohmann::json;

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    // Owns each created sprite until the program exits, so callers must not delete the result.
    // Holding unique_ptrs keeps earlier pointers valid when the vector grows.
    static std::vector<std::unique_ptr<Sprite>> created;
    SpriteDef def;
    def.name = texture ? texture->name : std::string();
    def.shape = SpriteShape::Texture;
    def.pixelSize = rect.size();
    def.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    def.pivot = pivot;
    auto sprite = std::make_unique<Sprite>(std::move(def));
    // Only the pointer is stored; the sprite does not own the texture.
    sprite->texture_ = texture;
    sprite->textureRect_ = rect;
    created.push_back(std::move(sprite));
    return created.back().get();
}

Sprite Sprite::Placeholder(std::string_view name) {
    SpriteDef def;
    def.name = std::string(name);
    def.shape = SpriteShape::Rect;
    def.pixelSize = {100, 100};
    def.fill = Color(0.55f, 0.55f, 0.55f, 1.0f);
    def.outline = Color(0.25f, 0.25f, 0.25f, 1.0f);
    def.outlineWidth = 4.0f;
    Sprite sprite(std::move(def));
    sprite.placeholder_ = true;
    return sprite;
}

// Places the rectangle so that the pivot falls on the local origin: a 2 by 1 sprite with pivot
// (0.5, 0.5) gives x -1, y -0.5, width 2, height 1.
Rect Sprite::localRect() const {
    Vector2 s = size();
    return Rect(-def_.pivot.x * s.x, -def_.pivot.y * s.y, s.x, s.y);
}

// Accepts # with 6 or 8 hex digits in either case, or one of the names below in lower case.
// Anything else, an empty text included, gives nullopt.
std::optional<Color> ParseColor(std::string_view text) {
    struct Named {
        const char* name;
        Color color;
    };
    static const std::array<Named, 13> kNamed{{
        {"white", Color::white},
        {"black", Color::black},
        {"red", Color(1, 0, 0)},
        {"green", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},
        {"yellow", Color(1, 1, 0)},
        {"cyan", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"orange", Color::FromBytes(0xFF, 0x80, 0x00)},
        {"purple", Color::FromBytes(0xA0, 0x20, 0xF0)},
        {"grey", Color::FromBytes(0x80, 0x80, 0x80)},
        {"gray", Color::FromBytes(0x80, 0x80, 0x80)},
        {"clear", Color::clear},
    }};
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        for (char ch : hex) {
            // The cast matters because isdigit is undefined for negative values, which a plain
            // char can hold.
            int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                    : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                                 : -1;
            if (d < 0) return std::nullopt;
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        // Six digits carry no alpha, so an opaque one is appended: #FF8000 becomes 0xFF8000FF.
        if (hex.size() == 6) v = (v << 8) | 0xFF;
        return Color::FromRgba32(v);
    }
    for (const Named& n : kNamed) {
        if (text == n.name) return n.color;
    }
    return std::nullopt;
}

namespace {

struct ShapeName {
    const char* name;
    SpriteShape shape;
};
constexpr std::array<ShapeName, 10> kShapes{{
    {"rect", SpriteShape::Rect},
    {"roundedRect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},
    {"ring", SpriteShape::Ring},
    {"polygon", SpriteShape::Polygon},
    {"capsule", SpriteShape::Capsule},
    {"diamond", SpriteShape::Diamond},
    {"triangle", SpriteShape::Triangle},
    {"star", SpriteShape::Star},
    {"bar", SpriteShape::Bar},
}};

// Reads optional fields of one entry. A missing key leaves the output alone without a word, and a
// bad value leaves it alone with a warning, so the caller's defaults must be in place first. It
// holds a reference and views, so the entry, the source name and the sprite's name must outlive it
// unchanged.
class EntryReader {
public:
    EntryReader(const json& entry, std::string_view source, std::string_view name)
        : entry_(entry), source_(source), name_(name) {}

    void Number(const char* key, float& out, float lo, float hi) {
        auto it = entry_.find(key);
        if (it == entry_.end()) return;
        // The range is checked in double, before the value is narrowed to float. Both bounds are
        // allowed.
        if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) {
            Bad(key);
            return;
        }
        out = it->get<float>();
    }
    void Int(const char* key, int& out, int lo, int hi) {
        auto it = entry_.find(key);
        if (it == entry_.end()) return;
        // The JSON library stores 5.0 as a float, so it is rejected here while 5 is accepted.
        if (!it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi) {
            Bad(key);
            return;
        }
        out = it->get<int>();
    }
    void Colour(const char* key, Color& out) {
        auto it = entry_.find(key);
        if (it == entry_.end()) return;
        std::optional<Color> c = it->is_string() ? ParseColor(it->get<std::string>()) : std::nullopt;
        if (!c) {
            Bad(key);
            return;
        }
        out = *c;
    }
    // Reports failure by its result instead of logging, so that Vec2 and Points can each warn
    // under their own key.
    bool Pair(const json& v, Vector2& out, float lo, float hi) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
        double x = v[0].get<double>(), y = v[1].get<double>();
        if (x < lo || x > hi || y < lo || y > hi) return false;
        out = Vector2(static_cast<float>(x), static_cast<float>(y));
        return true;
    }
    void Vec2(const char* key, Vector2& out, float lo, float hi) {
        auto it = entry_.find(key);
        if (it != entry_.end() && !Pair(*it, out, lo, hi)) Bad(key);
    }
    void Border(const char* key, Vector4& out) {
        auto it = entry_.find(key);
        if (it == entry_.end()) return;
        if (!it->is_array() || it->size() != 4) {
            Bad(key);
            return;
        }
        // Gathered aside first, so one bad number leaves the whole border at its default and not
        // half changed.
        float v[4];
        for (int i = 0; i < 4; ++i) {
            if (!(*it)[i].is_number() || (*it)[i].get<double>() < 0.0 || (*it)[i].get<double>() > 4096.0) {
                Bad(key);
                return;
            }
            v[i] = (*it)[i].get<float>();
        }
        out = Vector4(v[0], v[1], v[2], v[3]);
    }
    void Points(const char* key, std::vector<Vector2>& out) {
        auto it = entry_.find(key);
        if (it == entry_.end()) return;
        if (!it->is_array() || it->size() < 3 || it->size() > 256) {
            Bad(key);
            return;
        }
        // Also filled aside: a single bad point rejects the list, since dropping just that point
        // would change the outline's shape.
        std::vector<Vector2> pts;
        for (const json& p : *it) {
            Vector2 v;
            if (!Pair(p, v, -4096.0f, 4096.0f)) {
                Bad(key);
                return;
            }
            pts.push_back(v);
        }
        out = std::move(pts);
    }
    void Bad(const char* key) {
        // The key joins source, sprite and field, so each bad field is reported once even if the
        // library is parsed again.
        LogWarningOnce(fmt::format("sprites:{}:{}:{}", source_, name_, key),
                       "{}: sprite \"{}\" has a bad \"{}\"; using its default", source_, name_, key);
    }

private:
    const json& entry_;
    std::string_view source_;
    std::string_view name_;
};

}  // namespace

SpriteLibraryData ParseSpriteLibrary(std::string_view jsonText, std::string_view sourceName) {
    SpriteLibraryData out;
    // The false turns exceptions off; a syntax error then yields a discarded value, which the next
    // line tests.
    json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        LogErrorOnce(fmt::format("sprites:{}", sourceName), "{}: the sprite library is not a JSON object", sourceName);
        return out;
    }
    float ppu = 100.0f;
    if (auto it = root.find("pixelsPerUnit"); it != root.end() && it->is_number() && it->get<double>() > 0.0) {
        ppu = it->get<float>();
    }
    if (auto it = root.find("sortingLayers"); it != root.end() && it->is_array()) {
        for (const json& n : *it) {
            if (n.is_string()) out.sortingLayers.push_back(n.get<std::string>());
        }
    }
    auto list = root.find("sprites");
    if (list == root.end() || !list->is_array()) return out;
    for (const json& entry : *list) {
        // find is used only on objects, and the test below checks is_object first, so the other
        // kinds never reach nameIt. Names are not checked for duplicates: two entries with the
        // same name are both kept.
        auto nameIt = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || nameIt == entry.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
            LogWarningOnce(fmt::format("sprites:{}:unnamed", sourceName), "{}: a sprite entry has no name; skipped",
                           sourceName);
            continue;
        }
        SpriteDef def;
        def.name = nameIt->get<std::string>();
        // The library's value applies to each sprite; an entry has no key to override it.
        def.pixelsPerUnit = ppu;
        // The reader views def.name, so def must not be moved until the last field is read.
        EntryReader r(entry, sourceName, def.name);
        if (auto it = entry.find("shape"); it != entry.end()) {
            bool known = false;
            if (it->is_string()) {
                for (const ShapeName& s : kShapes) {
                    if (it->get<std::string>() == s.name) {
                        def.shape = s.shape;
                        known = true;
                    }
                }
            }
            // Covers a non-string value as well as an unknown name; the shape stays at the default
            // from SpriteDef.
            if (!known) r.Bad("shape");
        }
        r.Vec2("size", def.pixelSize, 0.0f, 4096.0f);
        // The pivot may lie outside the sprite, where 0 to 1 spans its rectangle.
        r.Vec2("pivot", def.pivot, -4.0f, 5.0f);
        r.Border("border", def.border);
        r.Colour("fill", def.fill);
        r.Colour("outline", def.outline);
        r.Number("outlineWidth", def.outlineWidth, 0.0f, 512.0f);
        r.Number("radius", def.cornerRadius, 0.0f, 2048.0f);
        r.Number("inner", def.inner, 0.0f, 1.0f);
        r.Int("points", def.points, 3, 64);
        r.Points("polygon", def.polygon);
        r.Colour("back", def.back);
        // A visible outline with no width given gets 4 pixels. An explicit 0 is respected, which
        // is why the key's presence is checked and not just the value.
        if (def.outline.a > 0.0f && def.outlineWidth == 0.0f && !entry.contains("outlineWidth")) def.outlineWidth = 4.0f;
        // A polygon needs three points, so one without a usable list falls back to a rectangle. If
        // Points has already warned, this call has the same key and adds no second message.
        if (def.shape == SpriteShape::Polygon && def.polygon.size() < 3) {
            r.Bad("polygon");
            def.shape = SpriteShape::Rect;
        }
        out.sprites.push_back(std::move(def));
    }
    return out;
}

}  // namespace engine
