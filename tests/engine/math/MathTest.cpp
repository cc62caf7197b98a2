/*
 * Checks the numeric edges that game code leans on: rounding of ties, angle wrap-around, clamped
 * interpolation, the end points of random ranges and the number of fixed steps per frame. Most
 * expectations are worked by hand for a boundary input. The random tests feed extreme raw draws
 * straight into the static conversion functions, since a seeded stream would hardly ever produce
 * them. The clock test advances a FrameClock and then drains its fixed steps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Math.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Random.h"

using namespace engine;

TEST(Mathf, RoundsHalfToEvenAndCastsTruncate) {
    // Ties go to the even neighbour, so 0.5 falls to 0 while 1.5 and 2.5 both give 2.
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    EXPECT_EQ(static_cast<int>(-1.7f), -1);
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    // Zero counts as positive, so Sign never yields 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(Mathf, FloatCountdownByFifthsTicksFiveTimes) {
    int ticks = 0;
    // In exact arithmetic four subtractions would reach 0, but float rounding leaves about 3e-8
    // after the fourth, so a fifth tick runs.
    for (float t = 0.8f; t > 0.0f; t -= 0.2f) ++ticks;
    EXPECT_EQ(ticks, 5);
}

TEST(Mathf, DeltaAngleIsInHalfOpenRange) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    // The range excludes -180 and includes 180, so a half turn has one answer whichever way it is
    // asked.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -180), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.5f), 1.0f);
}

TEST(Quaternion, AngleUsesTheDotRuleAndEulerReadsBackInZeroTo360) {
    // The dot product is the cosine of half the angle, here about 0.9999996 for 0.1 degrees, and a
    // value that close to 1 is reported as exactly no rotation.
    EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 0, 0.1f)), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 90)), 90.0f, 1e-3f);
    Quaternion q = Quaternion::identity * Quaternion::Euler(0, 0, -90);
    EXPECT_NEAR(q.eulerAngles().z, 270.0f, 1e-3f);
    Vector3 e = Quaternion::Euler(30, 40, 50).eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3f);
    EXPECT_NEAR(e.y, 40, 1e-3f);
    EXPECT_NEAR(e.z, 50, 1e-3f);
    // z turns counter-clockwise: right goes to up.
    Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3::right;
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    // 180 about y mirrors x.
    Vector3 m = Quaternion::Euler(0, 180, 0) * Vector3(1, 2, 0);
    EXPECT_NEAR(m.x, -1, 1e-6f);
}

TEST(Quaternion, BlendsAndTurns) {
    // The two are 100 degrees apart: halfway is 60, a factor of 2 is clamped to the end at 110,
    // and a turn of at most 30 degrees stops at 40.
    Quaternion a = Quaternion::Euler(0, 0, 10), b = Quaternion::Euler(0, 0, 110);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().z, 60.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 2.0f).eulerAngles().z, 110.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::RotateTowards(a, b, 30).eulerAngles().z, 40.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::RotateTowards(a, b, 500).eulerAngles().z, 110.0f, 1e-3f);
    Quaternion f = Quaternion::FromToRotation(Vector3::up, Vector3::left);
    EXPECT_NEAR(f.eulerAngles().z, 90.0f, 1e-3f);
}

TEST(Vector2, AnglesMovesAndNormalization) {
    // A zero vector has no direction, and the result is 0 instead of NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::down), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::left), 180.0f);
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {1, 0}, 5).Exactly({1, 0}));
    // A vector this short normalizes to zero rather than being scaled up to length 1.
    EXPECT_TRUE(Vector2(1e-6f, 0).normalized().Exactly(Vector2::zero));
    EXPECT_TRUE(Vector2::Lerp({0, 0}, {2, 2}, 3).Exactly({2, 2}));
}

TEST(AnimationCurve, HermiteInsideClampedOutside) {
    auto c = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(3), 2.0f);
    auto e = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(e.Evaluate(0.5f), 0.5f);
    // The ease starts flat: the cubic 3t² - 2t³ gives 0.028 at t = 0.1, well under the straight
    // line.
    EXPECT_LT(e.Evaluate(0.1f), 0.1f);
}

TEST(Random, RangesHitTheirDocumentedEnds) {
    RandomStream r(42);
    // The integer upper bound is exclusive, so 0 is the only possible result; an empty range such
    // as 5 to 5 returns its bound.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(r.Range(0, 1), 0);
    EXPECT_EQ(r.Range(5, 5), 5);
    // The extreme draws.
    EXPECT_EQ(RandomStream::FloatFromDraw(0u, 0.0f, 1.0f), 0.0f);
    // FloatFromDraw can reach its upper end, whereas HalfOpenFromDraw must stay below it even when
    // rounding would lift the result to the bound.
    EXPECT_EQ(RandomStream::FloatFromDraw(0xffffffffu, 0.0f, 1.0f), 1.0f);
    EXPECT_LT(RandomStream::HalfOpenFromDraw(0xffffffffu, 0.0f, 100.0f), 100.0f);
    EXPECT_LT(RandomStream::HalfOpenFromDraw(0xffffffffu, 99.99999f, 100.0f), 100.0f);
    EXPECT_EQ(RandomStream::IntFromDraw(0xffffffffu, 0, 360), 359);
    EXPECT_EQ(RandomStream::IntFromDraw(0u, -5, 5), -5);
    // The width of this range, 2^32 - 1, does not fit in an int, so computing it in int would
    // overflow.
    EXPECT_EQ(RandomStream::IntFromDraw(0xffffffffu, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max() - 1);
    for (int i = 0; i < 10000; ++i) {
        int d = r.Range(0, 360);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 360);
        ASSERT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
}

TEST(Random, SameSeedSameSequenceDifferentSeedDiffers) {
    RandomStream a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(FrameClock, FixedStepsPerScaleAndTheLongFrameClamp) {
    struct Row {
        float scale;
        double delta;
        int frames;
        int steps;
    };
    // At scale 1, sixty frames of 1/60 second give 60 steps, so one step is 1/60 second. The 0.5
    // second frame is cut to 1/3 second, which makes 20 steps instead of 30.
    for (Row row : {Row{1, 1.0 / 60, 60, 60}, Row{0.5f, 1.0 / 60, 60, 30}, Row{2, 1.0 / 60, 60, 120}, Row{0, 1.0 / 60, 60, 0},
                    Row{1, 0.5, 1, 20}}) {
        FrameClock clock;
        clock.SetTimeScale(row.scale);
        int steps = 0;
        for (int f = 0; f < row.frames; ++f) {
            clock.Advance(row.delta);
            while (clock.TakeFixedStep()) ++steps;
        }
        EXPECT_EQ(steps, row.steps) << "scale " << row.scale << " delta " << row.delta;
    }
    FrameClock clock;
    clock.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 1.0 / 3.0);
    clock.Advance(0);
    // A frame with no elapsed time still reports a positive unscaled delta.
    EXPECT_GT(clock.unscaledDeltaTime(), 0.0);
    clock.SetTimeScale(500);
    EXPECT_EQ(clock.timeScale(), 100.0f);
}
