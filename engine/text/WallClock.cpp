/*
 * Supplies the current time through a process-wide clock pointer, falling back to the system clock
 * when none is set. Local time and date derive from UtcNow(). The fake clock holds its own tick
 * count under a mutex and moves only through Set and Advance.
 */
#include "engine/text/WallClock.h"

#include <atomic>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Not owned: a clock set here must outlive its use. The release store and acquire load make its
// earlier setup visible to other threads.
std::atomic<WallClock*> g_current{nullptr};

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

DateTime WallClock::Now() const { return UtcNow().ToLocalTime(); }

DateTime WallClock::Today() const { return Now().Date(); }

// The qualifier selects the free function; without it this member would call itself.
TimeSpan WallClock::LocalOffsetAt(DateTime utc) const { return engine::LocalOffsetAt(utc); }

WallClock& WallClock::Current() {
    WallClock* clock = g_current.load(std::memory_order_acquire);
    return clock ? *clock : System();
}

void WallClock::SetCurrent(WallClock* clock) { g_current.store(clock, std::memory_order_release); }

WallClock& WallClock::System() {
    static SystemWallClock system;
    return system;
}

DateTime SystemWallClock::UtcNow() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // 128-bit arithmetic keeps extreme system times from overflowing before the clamp; nanoseconds
    // below a full tick are dropped.
    const __int128 ticks = __int128{kUnixEpochTicks} + __int128{now.tv_sec} * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
    return DateTime(time_detail::Clamped(ticks, 0, DateTime::MaxTicks, "SystemWallClock"), DateTimeKind::Utc);
}

DateTime FakeWallClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return DateTime(ticks_, DateTimeKind::Utc);
}

void FakeWallClock::Set(DateTime moment) {
    if (moment.Kind() == DateTimeKind::Local) moment = moment.ToUniversalTime();
    std::lock_guard lock(mutex_);
    ticks_ = moment.Ticks();
    // The leftover fraction belongs to the old moment.
    leftoverTicks_ = 0;
}

void FakeWallClock::Advance(TimeSpan by) {
    std::lock_guard lock(mutex_);
    ticks_ = DateTime(ticks_, DateTimeKind::Utc).AddTicks(by.Ticks()).Ticks();
}

void FakeWallClock::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    // Carries the rounding error forward: three steps of 1/60 s move 166,667, 166,666 and 166,667
    // ticks, together 500,000.
    const double exact = seconds * TimeSpan::TicksPerSecond + leftoverTicks_;
    const TimeSpan whole(time_detail::TicksFromUnits(exact, 1, "FakeWallClock::Advance"));
    // A NaN or infinite step resets the remainder, which would otherwise spoil later steps.
    leftoverTicks_ = std::isfinite(exact) ? exact - std::round(exact) : 0;
    ticks_ = DateTime(ticks_, DateTimeKind::Utc).AddTicks(whole.Ticks()).Ticks();
}

}  // namespace engine
