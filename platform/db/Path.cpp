/*
 * Builds node paths one checked segment at a time and renders them for the store, for URLs and for
 * logs. Child returns a copy and leaves its source alone; a rejected segment is recorded in that
 * copy, so callers can test Valid() once at the end of a chain. UrlPath relies on PercentEncode to
 * keep a segment's bytes from being read as URL syntax.
 */
#include "platform/db/Path.h"

#include <fmt/format.h>

namespace platform::db {

Path Path::Fixed(FixedText text) {
    Path path;
    std::string_view rest = text.Text();
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto segment = rest.substr(0, slash);
        if (!segment.empty()) path.segments_.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return path;
}

Path Path::Child(std::string_view segment) const {
    Path child = *this;
    // Once invalid, a path is handed on unchanged, so the first problem is the one reported.
    if (!child.Valid()) return child;
    if (auto problem = KeyProblem(segment); !problem.empty()) {
        child.error_ = std::string(problem);
    } else if (child.segments_.size() >= kMaxPathSegments) {
        // The 33rd segment is refused and the path keeps its 32.
        child.error_ = "more than 32 segments";
    } else {
        child.segments_.emplace_back(segment);
    }
    return child;
}

std::string Path::Joined() const {
    std::string out;
    for (const auto& s : segments_) {
        if (!out.empty()) out += '/';
        out += s;
    }
    return out;
}

std::string Path::UrlPath() const {
    std::string out;
    for (const auto& s : segments_) {
        out += '/';
        out += PercentEncode(s);
    }
    if (out.empty()) out = "/";
    out += ".json";
    return out;
}

std::string Path::Describe() const {
    const std::string joined = "/" + Joined();
    if (Valid()) return joined;
    return fmt::format("{} + invalid segment ({})", joined, error_);
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '~') {
            out += ch;
        } else {
            out += '%';
            // The high four bits come first: a space is 0x20, so it becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

bool PercentDecode(std::string_view text, std::string& out) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // After a false return, out holds only the part decoded so far.
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%2F" has size 3 and passes with i = 0, "%2" fails.
        if (i + 2 >= text.size()) return false;
        const int hi = hex(text[i + 1]);
        const int lo = hex(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

}  // namespace platform::db
