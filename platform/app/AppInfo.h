#pragma once
// Who the application is: its identifier (reverse-DNS text, also the data folder's name) and
// version.
#include "platform/app/PlatformSettings.h"

#include <string>
#include <string_view>

namespace platform {

class AppInfo {
public:
    // app.id from the settings when it is [a-z0-9.]+, else a fixed fallback (logged once).
    static std::string Id(const PlatformSettings& settings);
    static std::string Version();
    static bool IsValidId(std::string_view id);
};

}  // namespace platform
