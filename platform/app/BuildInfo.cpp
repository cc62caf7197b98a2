#include "platform/app/BuildInfo.h"

#include "platform/app/BuildInfoValues.h"

#include <cstdio>

namespace platform {

std::string BuildInfo::Version() { return GAME_BUILD_VERSION; }

std::chrono::system_clock::time_point BuildInfo::Date() {
    int y = 2025, m = 1, d = 1;
    std::sscanf(GAME_BUILD_DATE, "%d-%d-%d", &y, &m, &d);
    std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                    std::chrono::day{static_cast<unsigned>(d)}};
    return std::chrono::sys_days{day};
}

}  // namespace platform
