/*
 * Fills the numbered places of a pattern with the text of the arguments in a single pass.
 * FormatList scans the pattern, ReadPlace parses one place without writing anything, ArgText picks
 * the text by the argument's type and AppendAligned pads it. Brace text that cannot be filled is
 * copied through, and one flag gathers these cases into a single warning after the scan.
 */
#include "engine/text/Format.h"

#include "engine/log/Log.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// Large enough for any real index or width, small enough that a typo cannot ask for gigabytes.
constexpr std::size_t kMaxPlaceDigits = 6;

// `format` is a view into the pattern, so a Place must not outlive it.
struct Place {
    std::size_t index = 0;
    long alignment = 0;
    std::string_view format;
    std::size_t end = 0;  // one past the closing brace
};

void SkipSpaces(std::string_view p, std::size_t& i) {
    while (i < p.size() && p[i] == ' ') ++i;
}

std::optional<long> ReadNumber(std::string_view p, std::size_t& i) {
    const std::size_t start = i;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9') ++i;
    // Limiting the digits before strtol runs means the value is at most 999'999 and cannot
    // overflow.
    if (i == start || i - start > kMaxPlaceDigits) return std::nullopt;
    return std::strtol(std::string(p.substr(start, i - start)).c_str(), nullptr, 10);
}

// Reads {index[,alignment][:format]} starting at the "{" at `open`.
std::optional<Place> ReadPlace(std::string_view p, std::size_t open) {
    Place place;
    std::size_t i = open + 1;
    SkipSpaces(p, i);
    const auto index = ReadNumber(p, i);
    if (!index) return std::nullopt;
    place.index = static_cast<std::size_t>(*index);
    SkipSpaces(p, i);
    if (i < p.size() && p[i] == ',') {
        ++i;
        SkipSpaces(p, i);
        const bool left = i < p.size() && p[i] == '-';
        if (left) ++i;
        const auto width = ReadNumber(p, i);
        if (!width) return std::nullopt;
        place.alignment = left ? -*width : *width;
        SkipSpaces(p, i);
    }
    if (i < p.size() && p[i] == ':') {
        // The format ends at the first brace of either kind, and "{" then fails the check below.
        // In "{0:{1}}" the outer place is therefore refused, while "{1}" is still tried by itself.
        const std::size_t start = ++i;
        while (i < p.size() && p[i] != '}' && p[i] != '{') ++i;
        place.format = p.substr(start, i - start);
    }
    if (i >= p.size() || p[i] != '}') return std::nullopt;
    place.end = i + 1;
    return place;
}

std::string ArgText(const FormatArg& arg, std::string_view format) {
    // Each alternative of FormatArg::Value has its own overload, so no implicit conversion chooses
    // the text: a char is shown as a character, not as its number.
    struct Visitor {
        std::string_view format;
        std::string operator()(std::int64_t v) const { return ToText(v, format); }
        std::string operator()(std::uint64_t v) const { return ToText(v, format); }
        std::string operator()(float v) const { return ToText(v, format); }
        std::string operator()(double v) const { return ToText(v, format); }
        std::string operator()(std::string_view v) const { return Plain(std::string(v)); }
        std::string operator()(bool v) const { return Plain(v ? "True" : "False"); }
        std::string operator()(char v) const { return Plain(std::string(1, v)); }
        std::string Plain(std::string text) const {
            if (!format.empty()) {
                LogWarningOnce("text-format:" + std::string(format),
                               "Format \"{}\" applies to numbers only; the text is shown as it is", format);
            }
            return text;
        }
    };
    return std::visit(Visitor{format}, arg.value());
}

void AppendAligned(std::string& out, const std::string& text, long alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = Utf16Length(text);
    // Text longer than the width gets no padding and is never cut. "abc" at 5 gets two spaces
    // before it, at -5 two after it.
    const std::size_t pad = width > length ? width - length : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    bool leftAsWritten = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '{' || c == '}') {
            // Doubled braces are tested before places, so "{{0}}" gives "{0}", and "{{{0}}}" gives
            // the argument inside one pair of braces.
            if (i + 1 < pattern.size() && pattern[i + 1] == c) {
                out += c;
                i += 2;
                continue;
            }
            if (c == '{') {
                if (const auto place = ReadPlace(pattern, i)) {
                    if (place->index < args.size()) {
                        AppendAligned(out, ArgText(args[place->index], place->format), place->alignment);
                    } else {
                        // The place is well formed but has no argument, so its whole text is
                        // copied, alignment and format included.
                        out.append(pattern, i, place->end - i);
                        leftAsWritten = true;
                    }
                    i = place->end;
                    continue;
                }
            }
            // Reached by a lone "}" or a "{" that opens no place. Just that brace is copied before
            // the scan goes on, so later places are still filled.
            leftAsWritten = true;
        }
        out += c;
        ++i;
    }
    if (leftAsWritten) {
        LogWarningOnce("format-pattern:" + std::string(pattern),
                       "Format: brace text in \"{}\" ({} arguments) is not a valid place and is left as written",
                       pattern, args.size());
    }
    return out;
}

}  // namespace engine
