/*
 * Checks that CodeInt and CodeFloat can stand in for int and float in arithmetic, comparison,
 * copying and text, with a fixed answer where plain int arithmetic has none. The int operations
 * run from a table of lambdas, one expression per row, and the rest is compared directly. A
 * CodeInt keeps no more than float precision, which shows in large values.
 */
#include "core/state/CodeFloat.h"
#include "core/state/CodeInt.h"

#include "../support/StateFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using statetest::StateFixture;

class CodeNumbersTest : public StateFixture {};

TEST_F(CodeNumbersTest, IntArithmeticFollowsTheIntItStandsFor) {
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        std::function<CodeInt()> compute;
        int expected;
    };
    // Division cuts toward zero, so -7 / 2 is -3. A zero divisor gives 0 and min / -1 stays min,
    // both undefined for plain int, and min - 1 wraps round to max. In the last row before is 9
    // and v is 8, hence 17.
    const Case cases[] = {
        {"7 / 0", [] { return CodeInt(7) / CodeInt(0); }, 0},
        {"-7 / 2", [] { return CodeInt(-7) / CodeInt(2); }, -3},
        {"7 / -2", [] { return CodeInt(7) / CodeInt(-2); }, -3},
        {"min / -1", [] { return CodeInt(kMin) / CodeInt(-1); }, kMin},
        {"5 - 8", [] { return CodeInt(5) - CodeInt(8); }, -3},
        {"6 * -7", [] { return CodeInt(6) * CodeInt(-7); }, -42},
        {"2 + 40", [] { return CodeInt(2) + CodeInt(40); }, 42},
        {"min - 1", [] { return CodeInt(kMin) - CodeInt(1); }, std::numeric_limits<int>::max()},
        {"++", [] { CodeInt v = 9; ++v; return v; }, 10},
        {"-- after", [] { CodeInt v = 9; CodeInt before = v--; return before + v; }, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.compute().value(), c.expected);
    }
}

TEST_F(CodeNumbersTest, HoldersReadAsTheirNumber) {
    EXPECT_EQ(CodeInt().value(), 0);
    EXPECT_EQ(CodeFloat().value(), 0.0f);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it reads back as
    // 16777216.
    EXPECT_EQ(CodeInt(16777217).value(), 16777216);
    EXPECT_EQ(CodeInt(-35).ToString(), "-35");
    EXPECT_EQ(CodeFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(CodeFloat(1.0f / 3.0f).ToString(), "0.3333333");
    EXPECT_TRUE(CodeInt(4) == CodeInt(4));
    EXPECT_TRUE(CodeInt(4) != CodeInt(5));
    EXPECT_EQ(std::hash<CodeInt>{}(CodeInt(4)), std::hash<int>{}(4));

    CodeInt copy = CodeInt(12);
    CodeInt other = copy;
    // Changing the copy must leave its source at 12, so the two share no storage.
    other.SetValue(13);
    EXPECT_EQ(copy.value(), 12);
    EXPECT_EQ(other.value(), 13);
}

TEST_F(CodeNumbersTest, FloatArithmeticIsFloatArithmetic) {
    EXPECT_EQ((CodeFloat(1.5f) / CodeFloat(0.5f)).value(), 3.0f);
    // The expected sum is computed in float too; the double 0.3 would not be the same value.
    EXPECT_EQ((CodeFloat(0.1f) + CodeFloat(0.2f)).value(), 0.1f + 0.2f);
    EXPECT_EQ((CodeFloat(2.0f) * CodeFloat(-0.25f)).value(), -0.5f);
    CodeFloat v = 1.25f;
    ++v;
    EXPECT_EQ(v.value(), 2.25f);
    EXPECT_TRUE(CodeFloat(0.5f) == CodeFloat(0.5f));
}

}  // namespace
