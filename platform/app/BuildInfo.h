#pragma once
// Facts fixed when the program was built.
#include "engine/text/DateTime.h"

#include <chrono>
#include <string>

namespace platform {

class BuildInfo {
public:
    // The project version from CMake, "major.minor.patch".
    static std::string Version();
    // Midnight UTC of the build day (SOURCE_DATE_EPOCH when set at configure time). Network time
    // older than this is refused: the clock can't be earlier than the program that reads it.
    static engine::DateTime Date();
};

}  // namespace platform
