/*
 * Decides whether a write may touch a node, from two lists of path patterns read from JSON. Load
 * hands the file's text to Parse, which splits each pattern into segments and rejects the whole
 * text at the first bad one. Allows then compares a path with both lists segment by segment. It
 * relies on Parse having left no empty pattern or segment.
 */
#include "WriteRules.h"

#include "platform/db/ValueJson.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace dbserver {
namespace {

using platform::db::Path;

// Whether the first `count` segments of `path` match the first `count` of `pattern`.
bool PrefixMatches(const std::vector<std::string>& pattern, const std::vector<std::string>& path, std::size_t count) {
    // `count` must not exceed either length, which callers check first. A count of 0 matches, so
    // the root is a prefix of each pattern.
    for (std::size_t i = 0; i < count; ++i)
        if (pattern[i].front() != '$' && pattern[i] != path[i]) return false;
    return true;
}

}  // namespace

std::optional<WriteRules> WriteRules::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read rules {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::optional<WriteRules> WriteRules::Parse(std::string_view json, std::string& error) {
    auto parsed = platform::db::ParseJson(json, {.maxBytes = 1u << 20, .maxDepth = 8});
    if (!parsed.value || !parsed.value->IsObject()) {
        error = fmt::format("rules are not a JSON object{}{}", parsed.error.empty() ? "" : ": ", parsed.error);
        return std::nullopt;
    }
    WriteRules rules;
    for (const auto& [name, list] : *parsed.value->AsObject()) {
        // An unknown name fails the load, so a misspelled list can't go unnoticed. A list that is
        // absent stays empty.
        std::vector<Pattern>* target = name == "operatorOnly" ? &rules.operatorOnly_
                                     : name == "writable"     ? &rules.writable_
                                                              : nullptr;
        if (!target || !list.IsArray()) {
            error = fmt::format("rules: unknown member or not a list: {}", name);
            return std::nullopt;
        }
        for (const auto& item : *list.AsArray()) {
            const auto* text = item.AsString();
            if (!text) {
                error = fmt::format("rules: {} holds a non-text pattern", name);
                return std::nullopt;
            }
            Pattern pattern;
            std::string_view rest = *text;
            while (!rest.empty()) {
                const auto slash = rest.find('/');
                std::string segment(rest.substr(0, slash));
                // A lone "$" is not a wildcard and has to pass as a key.
                const bool wildcard = segment.size() > 1 && segment.front() == '$';
                if (!segment.empty()) {
                    if (!wildcard && !platform::db::IsValidKey(segment)) {
                        error = fmt::format("rules: bad pattern '{}'", *text);
                        return std::nullopt;
                    }
                    pattern.push_back(std::move(segment));
                }
                if (slash == std::string_view::npos) break;
                rest.remove_prefix(slash + 1);
            }
            // A pattern without segments, from "" or "/", would match each path in Allows.
            if (pattern.empty()) {
                error = fmt::format("rules: empty pattern in {}", name);
                return std::nullopt;
            }
            target->push_back(std::move(pattern));
        }
    }
    return rules;
}

bool WriteRules::Allows(const Path& path) const {
    const auto& segments = path.Segments();
    auto inside = [&](const std::vector<Pattern>& patterns) {
        for (const auto& p : patterns)
            if (p.size() <= segments.size() && PrefixMatches(p, segments, p.size())) return true;
        return false;
    };
    // Ancestors are refused first, and a writable pattern can't lift that: with "a/b"
    // operator-only, a write at "/a" fails even if "a" is writable. With "a" operator-only and
    // "a/$id/score" writable, "/a/7/score" passes but "/a/7" doesn't.
    for (const auto& p : operatorOnly_)
        if (segments.size() < p.size() && PrefixMatches(p, segments, segments.size())) return false;
    return !inside(operatorOnly_) || inside(writable_);
}

}  // namespace dbserver
