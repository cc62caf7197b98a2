/*
 * Matches outside text against the id or code pattern before it becomes a path segment: both child
 * functions test first and return nullopt on a mismatch, so Child is reached only with text that
 * matched.
 */
#include "online/database/OnlinePath.h"

#include "platform/check/Matches.h"

bool OnlinePath::IsPlayerId(std::string_view id) {
    return platform::check::Matches(id, platform::check::kGeneratedPlayerId) ||
           platform::check::Matches(id, platform::check::kPlayerId);
}

bool OnlinePath::IsGiftCode(std::string_view code) {
    return platform::check::Matches(code, platform::check::kGiftCode);
}

std::optional<platform::db::Path> OnlinePath::PlayerChild(const platform::db::Path& parent, std::string_view id) {
    if (!IsPlayerId(id)) return std::nullopt;
    return parent.Child(id);
}

std::optional<platform::db::Path> OnlinePath::CodeChild(const platform::db::Path& parent, std::string_view code) {
    if (!IsGiftCode(code)) return std::nullopt;
    return parent.Child(code);
}
