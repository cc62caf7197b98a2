#pragma once
// Names of database nodes. A Path can only be built from compile-time literals (Fixed) and from
// single segments (Child), so outside text can never name more than one level or climb upwards.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

inline constexpr std::size_t kMaxKeyBytes = 768;
inline constexpr std::size_t kMaxPathSegments = 32;

constexpr bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Why a key breaks the key rule, or an empty view when it is a valid key: 1 to 768 bytes of valid
// UTF-8 without . $ # [ ] / or control characters.
constexpr std::string_view KeyProblem(std::string_view key) {
    if (key.empty()) return "empty segment";
    if (key.size() > kMaxKeyBytes) return "segment longer than 768 bytes";
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return "control character in segment";
        switch (c) {
            case '.': case '$': case '#': case '[': case ']': case '/':
                return "reserved character (. $ # [ ] /) in segment";
            default: break;
        }
    }
    if (!IsValidUtf8(key)) return "invalid UTF-8 in segment";
    return {};
}

constexpr bool IsValidKey(std::string_view key) { return KeyProblem(key).empty(); }

// A compile-time path literal. Its constructor is consteval, so only a literal can become one and a
// bad literal stops the build.
class FixedText {
public:
    template <std::size_t N>
    consteval FixedText(const char (&text)[N]) : text_(text, N - 1) {
        std::size_t segments = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text_.size(); ++i) {
            if (i == text_.size() || text_[i] == '/') {
                if (i > start) {
                    if (!IsValidKey(text_.substr(start, i - start))) BadLiteral();
                    ++segments;
                }
                start = i + 1;
            }
        }
        if (segments > kMaxPathSegments) BadLiteral();
    }
    constexpr std::string_view Text() const { return text_; }

private:
    // Not constexpr: reaching it during constant evaluation makes the literal a compile error.
    static void BadLiteral() {}
    std::string_view text_;
};

class Path {
public:
    static Path Root() { return Path(); }
    // Split at '/', empty segments ignored: Fixed("Scores/weekly"), Fixed("") is the root.
    static Path Fixed(FixedText text);

    // Appends exactly one segment: the text is never split and "." or ".." never resolve. A bad
    // segment makes the path invalid for good; the first problem is kept for the log.
    Path Child(std::string_view segment) const;

    bool Valid() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    bool IsRoot() const { return segments_.empty(); }
    const std::vector<std::string>& Segments() const { return segments_; }

    // Segments joined by '/', "" for the root: the embedded store's row key.
    std::string Joined() const;
    // "/a/b%20c.json", "/.json" for the root: every byte but A-Z a-z 0-9 - _ ~ percent-encoded.
    std::string UrlPath() const;
    // For logs: the joined form, or a note when the path is invalid (the bad text is not echoed).
    std::string Describe() const;

    friend bool operator==(const Path& a, const Path& b) {
        return a.segments_ == b.segments_ && a.error_ == b.error_;
    }

private:
    Path() = default;
    std::vector<std::string> segments_;
    std::string error_;
};

// Percent-encodes every byte except A-Z a-z 0-9 - _ ~.
std::string PercentEncode(std::string_view text);
// Decodes %XX sequences; none for a malformed escape.
bool PercentDecode(std::string_view text, std::string& out);

}  // namespace platform::db
