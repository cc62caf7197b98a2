#pragma once
// Puts the process in a POSIX time zone for one test, so local-time cases do not depend on the
// machine's zone.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine::testing {

// Central Europe: +1, summer +2 from the last Sunday of March 02:00 to the last Sunday of
// October 03:00.
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// US east: -5, summer -4.
inline constexpr const char* kUsEast = "EST5EDT,M3.2.0,M11.1.0";

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace engine::testing
