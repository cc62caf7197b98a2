#pragma once
// Reads the answer of a Daytime (port 13) server in the "JJJJJ yy-MM-dd HH:mm:ss ..." form.
#include "engine/text/DateTime.h"

#include <string>
#include <string_view>

namespace platform {

struct DaytimeParse {
    bool ok = false;
    engine::DateTime utc;  // kind Utc when ok
    std::string reason;    // why it was refused
};

class DaytimeParser {
public:
    static constexpr std::size_t kMaxBytes = 256;

    // Printable ASCII, CR and LF only; characters [7, 24) must be "yy-MM-dd HH:mm:ss" with a real
    // date (a leap second reads as :59). A moment before `buildDate` minus a day or after it plus
    // 30 years is refused: a zeroed or stale server answer, not the time.
    static DaytimeParse Parse(std::string_view answer, engine::DateTime buildDate);
};

}  // namespace platform
