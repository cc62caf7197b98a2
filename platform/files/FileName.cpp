/*
 * Builds a file name only from parts that pass the character and length checks; the constructor is
 * private, so Make is how text becomes one.
 */
#include "platform/files/FileName.h"

namespace platform {
namespace {

bool IsNameChar(char c, bool first) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') return true;
    // A dot or hyphen can't lead, which rules out ".", ".." and names that look like options.
    return !first && (c == '.' || c == '-');
}

}  // namespace

bool FileName::IsValidPart(std::string_view part) {
    if (part.empty() || part.size() > 64) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (!IsNameChar(part[i], i == 0)) return false;
    }
    // "a..b" passes the character loop and is refused here.
    return part.back() != '.' && part.find("..") == std::string_view::npos;
}

std::optional<FileName> FileName::Make(std::string_view folder, std::string_view name) {
    // Only the folder may be empty; an empty name fails its check.
    if (!folder.empty() && !IsValidPart(folder)) return std::nullopt;
    if (!IsValidPart(name)) return std::nullopt;
    return FileName(std::string(folder), std::string(name));
}

}  // namespace platform
