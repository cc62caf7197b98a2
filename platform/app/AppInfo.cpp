/*
 * Validates the configured application id and swaps in a fixed one when it fails, so Id's result
 * can serve as a folder name.
 */
#include "platform/app/AppInfo.h"

#include "engine/log/Log.h"
#include "platform/app/BuildInfo.h"

namespace platform {
namespace {
constexpr std::string_view kFallbackId = "game";
}

bool AppInfo::IsValidId(std::string_view id) {
    // Dots may separate parts but not lead, trail or double: "com.a.b" passes, ".a" and "a..b"
    // fail. This also rules out "." and "..".
    if (id.empty() || id.size() > 128 || id.front() == '.' || id.back() == '.') return false;
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.')) return false;
    }
    return id.find("..") == std::string_view::npos;
}

std::string AppInfo::Id(const PlatformSettings& settings) {
    std::string id = settings.String("app.id");
    if (IsValidId(id)) return id;
    engine::LogWarningOnce("app-id", "platform.app: app.id '{}' is not reverse-DNS text ([a-z0-9.]+); using '{}'",
                           id.substr(0, 64), kFallbackId);
    return std::string(kFallbackId);
}

std::string AppInfo::Version() { return BuildInfo::Version(); }

}  // namespace platform
