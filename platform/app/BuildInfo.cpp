/*
 * Turns the build's version and date macros into a string and a UTC midnight.
 */
#include "platform/app/BuildInfo.h"

#include "platform/app/BuildInfoValues.h"

#include <cstdio>

namespace platform {

std::string BuildInfo::Version() { return GAME_BUILD_VERSION; }

engine::DateTime BuildInfo::Date() {
    int y = 2025, m = 1, d = 1;
    // A field that can't be read keeps its default.
    std::sscanf(GAME_BUILD_DATE, "%d-%d-%d", &y, &m, &d);
    return engine::DateTime(y, m, d, 0, 0, 0, engine::DateTimeKind::Utc);
}

}  // namespace platform
