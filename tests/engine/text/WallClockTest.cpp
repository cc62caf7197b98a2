/*
 * Checks a fake clock that moves only when told, and the shared current clock, which is the system
 * one unless another is set. Local time and date depend on the process time zone, so the first
 * test fixes that zone before it reads the clock.
 */
#include "engine/text/WallClock.h"

#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WallClock, FakeStandsStillUntilSetOrAdvanced) {
    testing::ScopedTimeZone zone(testing::kCentralEurope);
    FakeWallClock clock;
    EXPECT_EQ(clock.UtcNow(), DateTime(2025, 1, 1, 12, 0, 0));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.Now(), DateTime(2025, 1, 1, 13, 0, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.Today(), DateTime(2025, 1, 1));
    EXPECT_EQ(clock.LocalOffsetAt(clock.UtcNow()), TimeSpan::FromHours(1));

    clock.Set(DateTime(2025, 7, 1, 23, 30, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2025, 7, 1, 21, 30, 0));
    // 21:30 UTC becomes 22:30 on the same UTC day, but summer time is +2, so the local date is
    // already 2 July.
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(clock.Today(), DateTime(2025, 7, 2));

    clock.Set(DateTime(2025, 7, 1, 0, 0, 0, DateTimeKind::Utc));
    // A step is 166,666.67 ticks. Rounding each to 166,667 would end 200 ticks late, so the
    // fraction has to carry over between calls.
    for (int frame = 0; frame < 600; ++frame) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.UtcNow(), DateTime(2025, 7, 1, 0, 0, 10));
}

TEST(WallClock, CurrentIsTheSystemClockUnlessSet) {
    EXPECT_EQ(&WallClock::Current(), &WallClock::System());
    EXPECT_EQ(WallClock::System().UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_GT(WallClock::System().UtcNow(), DateTime(2020, 1, 1));

    FakeWallClock fake(DateTime(2030, 5, 5, 5, 5, 5, DateTimeKind::Utc));
    WallClock::SetCurrent(&fake);
    EXPECT_EQ(WallClock::Current().UtcNow(), DateTime(2030, 5, 5, 5, 5, 5));
    // The fake is a local object, so it is taken out again before it goes out of scope. Null
    // brings the system clock back.
    WallClock::SetCurrent(nullptr);
    EXPECT_EQ(&WallClock::Current(), &WallClock::System());
}

}  // namespace
}  // namespace engine
