#pragma once
// The lowest app version the operators still accept, kept at "Version/Android/". The start-up
// update check asks it, and so does the arena before a run.
#include <functional>
#include <optional>
#include <string>

#include "core/startup/Version.h"
#include "online/database/OnlineContext.h"

class GameVersion {
public:
    static std::string versionPath() { return "Version/Android/"; }

    // The stored text read as a version; none when absent, offline, or not a version text (so
    // the app counts as recent enough).
    static void GetVersion(std::function<void(std::optional<Version>)> callback,
                           OnlineContext& ctx = OnlineContext::Game());
};
