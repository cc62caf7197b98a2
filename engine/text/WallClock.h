#pragma once
// The calendar clock: what day and hour it is for the player. Gameplay time never reads it
// (engine/time owns that); daily rewards, timestamps and network-time fallbacks do.
//
// WallClock::Current() is the clock the process reads: the system one unless the runtime sets
// another. Headless runs set a FakeWallClock, which stands still until it is set or advanced, so
// a run never reads the device clock.
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <mutex>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    // The local reading now, of kind Local.
    DateTime Now() const;
    // Midnight of Now()'s date, of kind Local.
    DateTime Today() const;
    TimeSpan LocalOffsetAt(DateTime utc) const;

    static WallClock& Current();
    // The clock is not owned and must outlive its use; nullptr returns to the system clock.
    static void SetCurrent(WallClock* clock);
    static WallClock& System();
};

// Reads CLOCK_REALTIME.
class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
};

class FakeWallClock final : public WallClock {
public:
    // Noon, so that tests which do not care about the date stay clear of midnight.
    static constexpr std::int64_t DefaultStartTicks = 638'713'296'000'000'000;  // 2025-01-01T12:00:00Z

    FakeWallClock() = default;
    explicit FakeWallClock(DateTime start) { Set(start); }

    DateTime UtcNow() const override;
    // A Local moment is converted to UTC; an Unzoned one is taken as UTC.
    void Set(DateTime moment);
    void Advance(TimeSpan by);
    // Keeps the part of a tick left over, so 60 steps of 1/60 s advance exactly one second.
    void Advance(double seconds);

private:
    mutable std::mutex mutex_;
    std::int64_t ticks_ = DefaultStartTicks;
    double leftoverTicks_ = 0;
};

}  // namespace engine
