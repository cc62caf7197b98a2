/*
 * Converts between UTF-8 and UTF-16 and measures or cuts UTF-8 text in UTF-16 units. Functions
 * that read UTF-8 step through it with DecodeUtf8, which moves the index past each code point or
 * ill-formed sequence, so their loops have no increment of their own. AppendUtf8 writes code
 * points back as UTF-8. Since both sides substitute U+FFFD for bad input, surrogate values do not
 * reach AppendUtf8.
 */
#include "engine/text/Utf16.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and advances past it. An ill-formed sequence gives U+FFFD and
// advances past its longest valid beginning (at least one byte), as Unicode recommends.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    // Requires `i` to be inside the text; the callers' loop conditions ensure it.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // Allowed range of the next byte. Some lead bytes narrow it for the second byte only, and the
    // loop then restores the full range.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms, so they join stray continuation bytes in the
    // last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        ++i;
        return kReplacement;
    }
    ++i;
    for (int k = 1; k < length; ++k) {
        if (i >= text.size()) return kReplacement;
        const auto byte = static_cast<unsigned char>(text[i]);
        // The offending byte is not consumed, because it may start a character: E2 82 41 gives
        // U+FFFD and then 'A'.
        if (byte < low || byte > high) return kReplacement;
        low = 0x80;
        high = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82 and then 0x20AC.
        code = (code << 6) | (byte & 0x3F);
        ++i;
    }
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t UnitsOf(char32_t code) { return code >= 0x10000 ? 2 : 1; }

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence produces more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = DecodeUtf8(text, i);
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600; its upper bits 0x3D give D83D and its lower ten bits 0x200
            // give DE00.
            const char32_t v = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate counts only with a low one right behind it; the length test must come
        // before that read.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // Skips the low half, which would otherwise be seen again as a lone surrogate.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) units += UnitsOf(DecodeUtf8(text, i));
    return units;
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += text[i++];
        } else {
            // The result can outgrow the reservation: a single bad byte becomes the three bytes of
            // U+FFFD.
            AppendUtf8(out, DecodeUtf8(text, i));
        }
    }
    return out;
}

std::string Utf16Prefix(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = DecodeUtf8(text, i);
        units += UnitsOf(code);
        // Units are counted before appending, so a pair that crosses the limit is left out: n = 1
        // on an emoji outside the BMP gives empty text.
        if (units > n) break;
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace engine
