/*
 * Turns text into cached glyph images and pixel metrics, with one shared FontState holding the
 * open faces and rendered glyphs. Face starts SDL_ttf and opens a font on first use, GetGlyph
 * renders on a cache miss, and Measure walks decoded text adding advances and kerning. The shared
 * state takes no lock, so calls that use it must not overlap between threads. When no face opens,
 * the metrics fall back to fractions of the pixel size, so layout still gets usable numbers.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct FontState {
    bool triedInit = false;
    bool ttfReady = false;
    // A null font is stored as well, which stops a failed open from being repeated on every call
    // until Close.
    std::map<std::pair<int, int>, TTF_Font*> faces;  // (style, size)
    // Entries leave this map only in Close, so pointers returned by GetGlyph stay valid until
    // then.
    std::map<uint64_t, std::unique_ptr<Glyph>> glyphs;

    ~FontState() { Close(); }
    // Fonts have to be closed before TTF_Quit, which tears down the library they belong to.
    // Resetting triedInit lets the next call start everything again, so Shutdown is not final.
    void Close() {
        glyphs.clear();
        for (auto& [key, font] : faces) {
            if (font) TTF_CloseFont(font);
        }
        faces.clear();
        if (ttfReady) TTF_Quit();
        ttfReady = false;
        triedInit = false;
    }
};

FontState& State() {
    static FontState state;
    return state;
}

// The first call stores its outcome and later ones return it, so a failed start costs one attempt
// rather than one per glyph.
bool EnsureInit() {
    FontState& s = State();
    if (!s.triedInit) {
        s.triedInit = true;
        if (TTF_WasInit() || TTF_Init() == 0) {
            s.ttfReady = true;
        } else {
            LogErrorOnce("fonts:init", "Text drawing unavailable: TTF_Init failed: {}", TTF_GetError());
        }
    }
    return s.ttfReady;
}

TTF_Font* Face(int pixelSize, FontStyle style) {
    if (!EnsureInit()) return nullptr;
    FontState& s = State();
    int size = Fonts::ClampSize(pixelSize);
    auto key = std::make_pair(static_cast<int>(style), size);
    auto it = s.faces.find(key);
    if (it != s.faces.end()) return it->second;
    const char* path = style == FontStyle::Bold ? kBoldPath : kRegularPath;
    TTF_Font* font = TTF_OpenFont(path, size);
    // The regular face stands in for a missing bold one and is cached under the bold key, so the
    // bold path is not tried again.
    if (!font && style == FontStyle::Bold) font = TTF_OpenFont(kRegularPath, size);
    if (!font) LogErrorOnce("fonts:open", "Text drawing unavailable: cannot open {}: {}", path, TTF_GetError());
    s.faces[key] = font;
    return font;
}

// Packs style from bit 56, size from bit 32 and the code point into the low 32 bits. Sizes are
// clamped to 256 at most, so the fields cannot overlap: bold (1), size 16, 'A' gives
// 0x0100001000000041.
uint64_t GlyphKey(char32_t cp, int size, FontStyle style) {
    return (static_cast<uint64_t>(style) << 56) | (static_cast<uint64_t>(size) << 32) | cp;
}

// A space passes even if the face lacks it, because GetGlyph makes no image for it and a '?' would
// be visible.
bool Renderable(TTF_Font* font, char32_t cp) { return cp == ' ' || TTF_GlyphIsProvided32(font, cp) != 0; }

}  // namespace

int Fonts::ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

bool Fonts::Available() { return Face(16, FontStyle::Regular) != nullptr; }

const Glyph* Fonts::GetGlyph(char32_t codePoint, int pixelSize, FontStyle style) {
    TTF_Font* font = Face(pixelSize, style);
    if (!font) return nullptr;
    int size = ClampSize(pixelSize);
    // Substituting before the key is built lets all missing code points share one '?' entry per
    // size and style.
    if (!Renderable(font, codePoint)) codePoint = '?';
    FontState& s = State();
    uint64_t key = GlyphKey(codePoint, size, style);
    auto it = s.glyphs.find(key);
    if (it != s.glyphs.end()) return it->second.get();

    auto glyph = std::make_unique<Glyph>();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        glyph->advance = advance;
        // Only a glyph that reaches left of the pen shifts its image: minx -2 gives -2, while minx
        // 3 gives 0.
        glyph->offsetX = std::min(0, minx);
    }
    if (codePoint != ' ') {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
        // RGBA32 means the byte order R, G, B, A on any endianness, which is the layout Image
        // stores.
        SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            glyph->image.Resize(rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are copied one by one because the surface's pitch may include padding after
                // the pixels.
                std::memcpy(glyph->image.pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                            static_cast<size_t>(rgba->w) * 4);
            }
            SDL_UnlockSurface(rgba);
            // Resize raised the version before the pixels were written, so the finished picture
            // needs its own bump.
            glyph->image.Touch();
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(rendered);
    }
    const Glyph* out = glyph.get();
    // A glyph whose rendering failed is cached too, with an empty image, so it is not rendered
    // again. Moving the unique_ptr leaves the object where it is, so out remains valid.
    s.glyphs.emplace(key, std::move(glyph));
    return out;
}

int Fonts::Kerning(char32_t previous, char32_t codePoint, int pixelSize, FontStyle style) {
    TTF_Font* font = Face(pixelSize, style);
    // A previous code point of 0 marks the start of a line, where there is no pair to kern.
    if (!font || previous == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font, previous, codePoint);
}

int Fonts::Ascent(int pixelSize, FontStyle style) {
    TTF_Font* font = Face(pixelSize, style);
    // Without a face, a size of 20 gives an ascent of 16 here and a line height of 24 in
    // LineHeight.
    return font ? TTF_FontAscent(font) : ClampSize(pixelSize) * 4 / 5;
}

int Fonts::LineHeight(int pixelSize, FontStyle style) {
    TTF_Font* font = Face(pixelSize, style);
    return font ? TTF_FontHeight(font) : ClampSize(pixelSize) * 6 / 5;
}

// Empty text measures zero wide and one line high, and a trailing '\n' counts as starting another
// line.
Vector2 Fonts::Measure(std::string_view utf8, int pixelSize, FontStyle style) {
    std::vector<char32_t> cps = DecodeUtf8(utf8);
    const bool haveFace = Face(pixelSize, style) != nullptr;
    int widest = 0, line = 0, lines = 1;
    char32_t previous = 0;
    for (char32_t cp : cps) {
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            // Kerning must not pair the last character of one line with the first of the next.
            previous = 0;
            continue;
        }
        if (haveFace) {
            const Glyph* g = GetGlyph(cp, pixelSize, style);
            line += Kerning(previous, cp, pixelSize, style) + (g ? g->advance : 0);
        } else {
            // Without a face, keep layouts sensible with an average advance.
            line += ClampSize(pixelSize) * 3 / 5;
        }
        previous = cp;
    }
    // The last line has no '\n' to close it, so its width is compared here.
    widest = std::max(widest, line);
    return {static_cast<float>(widest), static_cast<float>(lines * LineHeight(pixelSize, style))};
}

size_t Fonts::CachedGlyphCount() { return State().glyphs.size(); }

void Fonts::Shutdown() { State().Close(); }

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
    std::vector<char32_t> out;
    // Each step consumes at least one byte per code point, so this capacity is enough.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        unsigned char c = *p;
        // The lead byte's high bits give the number of continuation bytes; -1 marks a stray
        // continuation byte or an impossible lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end is rejected before its missing bytes are read. Stepping
        // one byte at a time means E2 82 at the end yields two U+FFFD.
        if (extra < 0 || end - p <= extra) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        // Keeps the lead byte's payload bits, then each continuation adds six: E2 82 AC goes 0x2,
        // 0x82, 0x20AC.
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, such as C0 80 for 0, along with surrogates and values past the
        // Unicode range.
        if (!ok || cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        out.push_back(cp);
        p += extra + 1;
    }
    return out;
}

}  // namespace engine
