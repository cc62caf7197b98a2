// Database node names from outside text. Each piece of the input becomes one segment through
// Child; a path that stays valid has only segments that obey the key rule, at most 32 of them.
// In its address no segment is empty or holds ".", "/", "?", "#" or a control character, and the
// address, split at "/" and percent-decoded the way the emulator reads it, gives back exactly
// those segments.
#include "fuzz/FuzzTarget.h"
#include "platform/db/Path.h"

#include <string>
#include <vector>

namespace {

using platform::db::Path;

// Pieces separated by the byte 0xFE, which valid UTF-8 never holds, so any segment text can be tried.
std::vector<std::string_view> Pieces(std::string_view input) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || static_cast<unsigned char>(input[i]) == 0xFE) {
            out.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

bool ObeysKeyRule(std::string_view segment) {
    if (segment.empty() || segment.size() > platform::db::kMaxKeyBytes) return false;
    for (const char ch : segment) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
        if (ch == '.' || ch == '/' || ch == '#' || ch == '$' || ch == '[' || ch == ']') return false;
    }
    return platform::db::IsValidUtf8(segment);
}

}  // namespace

FUZZ_TARGET(db_path) {
    const std::vector<std::string_view> pieces = Pieces(fuzz::AsText(data, size));
    Path path = Path::Fixed("Fuzz");
    std::vector<std::string> expected{"Fuzz"};
    for (const std::string_view piece : pieces) {
        path = path.Child(piece);
        expected.emplace_back(piece);
    }
    if (!path.Valid()) {
        FUZZ_CHECK(!path.Error().empty());
        return 0;
    }
    const std::vector<std::string>& segments = path.Segments();
    FUZZ_CHECK(segments == expected);
    FUZZ_CHECK(segments.size() <= platform::db::kMaxPathSegments);
    for (const std::string& segment : segments) FUZZ_CHECK(ObeysKeyRule(segment));

    const std::string url = path.UrlPath();
    constexpr std::string_view kSuffix = ".json";
    FUZZ_CHECK(url.size() > kSuffix.size() + 1 && url.front() == '/');
    FUZZ_CHECK(url.compare(url.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0);
    const std::string_view body = std::string_view(url).substr(1, url.size() - 1 - kSuffix.size());
    std::vector<std::string> decoded;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= body.size(); ++i) {
        if (i == body.size() || body[i] == '/') {
            const std::string_view raw = body.substr(start, i - start);
            FUZZ_CHECK(!raw.empty());
            for (const char ch : raw) {
                const auto c = static_cast<unsigned char>(ch);
                FUZZ_CHECK(ch != '.' && ch != '?' && ch != '#' && c >= 0x20 && c != 0x7F);
            }
            std::string segment;
            FUZZ_CHECK(platform::db::PercentDecode(raw, segment));
            decoded.push_back(std::move(segment));
            start = i + 1;
        }
    }
    FUZZ_CHECK(decoded == segments);
    return 0;
}
