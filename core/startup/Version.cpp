/*
 * Converts between version text and its numeric parts. Parse rejects the whole text at the first
 * bad part, so no half-read version comes out.
 */
#include "core/startup/Version.h"

#include <charconv>
#include <vector>

std::optional<Version> Version::Parse(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // "1.4." leaves an empty last part here and is refused.
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check refuses "4b", where reading stops at the b; a number too large for int
        // arrives as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (parts.size() > 4) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    Version v;
    v.major = parts[0];
    v.minor = parts[1];
    // Parts not written keep -1, which makes 1.4 sort below 1.4.0.
    if (parts.size() > 2) v.build = parts[2];
    if (parts.size() > 3) v.revision = parts[3];
    return v;
}

std::string Version::ToString() const {
    std::string text = std::to_string(major) + "." + std::to_string(minor);
    if (build >= 0) text += "." + std::to_string(build);
    if (build >= 0 && revision >= 0) text += "." + std::to_string(revision);
    return text;
}
