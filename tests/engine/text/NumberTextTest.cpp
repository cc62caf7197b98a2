/*
 * Checks the text ToText gives for floats, doubles and integers, first without a format and then
 * with a format string. The tables compare exact text, so a change in digit count, rounding or
 * exponent form shows at once. Floats are expected to be reduced to 7 significant digits and
 * doubles to 15 before decimals are rounded. The last test counts the warnings for formats that do
 * not apply.
 */
#include "engine/text/NumberText.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Plain digits are used from 0.0001 up to seven digits before the point, and an exponent of at
// least two digits outside that range. Negative zero loses its sign.
TEST(NumberText, FloatGeneralForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.48f, "12.48"},
        {0.1f, "0.1"},
        {1200.0f, "1200"},
        {1e7f, "1E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},   // 8 digits round to 7 and switch to the exponent form
        {9999999.5f, "1E+07"},           // rounding carries into the exponent
        {0.00012345678f, "0.0001234568"},
        {3.4028235e38f, "3.402823E+38"},
        {1e-40f, "9.999946E-41"},        // subnormal: its exact value, not the literal typed
        {-2.5f, "-2.5"},
        {1.0f / 3.0f, "0.3333333"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.text;
}

TEST(NumberText, DoubleUsesFifteenDigits) {
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.333333333333333");
    // Fifteen whole digits still stay plain. The next value has sixteen, so it is rounded to
    // fifteen and moves to the exponent form.
    EXPECT_EQ(ToText(123456789012345.0), "123456789012345");
    EXPECT_EQ(ToText(1234567890123456.0), "1.23456789012346E+15");
    // Widening keeps the float's binary value, so fifteen digits show the error that seven digits
    // hide.
    EXPECT_EQ(ToText(static_cast<double>(0.1f)), "0.100000001490116");
    EXPECT_EQ(ToText(1e-300), "1E-300");
}

TEST(NumberText, IntegersArePlainDecimal) {
    EXPECT_EQ(ToText(0), "0");
    EXPECT_EQ(ToText(-42), "-42");
    // The minimum has no positive counterpart in 64 bits, so code that negates first would
    // overflow. The unsigned maximum would print as -1 if it passed through a signed type.
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

// Padding counts digits only, not the sign, and never cuts: -5 with D2 is "-05" and 123 stays
// "123". "0,0" asks for two digits as well as grouping, so 5 gives "05", while N0 adds no zeros.
TEST(NumberText, IntegerFormats) {
    const struct {
        std::int64_t value;
        const char* format;
        const char* text;
    } cases[] = {
        {5, "D2", "05"},       {-5, "D2", "-05"},   {123, "D2", "123"},        {7, "d3", "007"},
        {5, "00", "05"},       {5, "000", "005"},   {1234, "000", "1234"},     {1234567, "0,0", "1,234,567"},
        {5, "0,0", "05"},      {-1234, "0,0", "-1,234"}, {1234567, "N0", "1,234,567"}, {999, "N0", "999"},
        {1000, "N0", "1,000"}, {5, "F2", "5.00"},   {5, "0.0", "5.0"},         {0, "D2", "00"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberText, FloatFixedDecimalsRoundHalfAwayAfterSevenDigits) {
    const struct {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {1.05f, "0.0", "1.1"},     // binary value is 1.04999995...: the 7 digits say 1.050000
        {0.25f, "0.0", "0.3"},     // half away from zero, not half to even
        {2.675f, "0.00", "2.68"},
        {-2.5f, "F0", "-3"},
        {0.5f, "00", "01"},
        {-0.04f, "F1", "0.0"},     // no "-0.0" for a value that shows as zero
        {1234.5f, "N1", "1,234.5"},
        {1234567.0f, "N0", "1,234,567"},
        {0.125f, "F2", "0.13"},
        {9.995f, "F2", "10.00"},   // carry through every digit
        {0.0f, "F2", "0.00"},
        {1e10f, "F1", "10000000000.0"},
        {0.0001234f, "F3", "0.000"},
        {0.0005f, "F3", "0.001"},
        {12.3f, "F", "12.30"},
        {12.3f, "N", "12.30"},
        {std::numeric_limits<float>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<float>::infinity(), "0.0", "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.format), c.text) << c.text << " " << c.format;
}

TEST(NumberText, DoubleFixedDecimalsUseFifteenDigits) {
    // Fifteen digits read 2.67500000000000, a half at the third decimal, which rounds up. Rounding
    // the binary value directly would give 2.67.
    EXPECT_EQ(ToText(2.675, "F2"), "2.68");  // 2.67499999999999982236431605997495353221893310546875
    EXPECT_EQ(ToText(1234567.891, "N2"), "1,234,567.89");
}

TEST(NumberText, UnknownFormatGivesDefaultFormAndOneWarning) {
    LogCapture log;
    Log::ForgetOnceKeys();
    EXPECT_EQ(ToText(1.5f, "X4"), "1.5");
    // The repeated X4 adds no warning, so the five calls in this test give four.
    EXPECT_EQ(ToText(1.5f, "X4"), "1.5");
    EXPECT_EQ(ToText(2.5f, "D2"), "2.5");  // D is for whole numbers
    EXPECT_EQ(ToText(42, "0.#"), "42");
    EXPECT_EQ(ToText(42, "D100"), "42");
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("X4"));
}

}  // namespace
}  // namespace engine
