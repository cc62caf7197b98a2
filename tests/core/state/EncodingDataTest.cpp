/*
 * Pins the text form in which numbers and keys are stored, so that existing saves stay readable. A
 * number's four float bytes are each shifted by the low byte of the application key plus the
 * byte's place and then written as Base64; Decode goes the way back. A text key is turned into
 * Base64 without that shift. The application id is shared state: changing it changes what later
 * calls read.
 */
#include "core/state/EncodingData.h"

#include "../support/StateFixture.h"
#include "engine/log/Log.h"
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using statetest::StateFixture;

class EncodingDataTest : public StateFixture {};

TEST_F(EncodingDataTest, TheApplicationKeyIsFixedForAnIdentifier) {
    // Every stored number of every player depends on this value: a change to the derivation
    // makes all saved progress read as garbage.
    EXPECT_EQ(EncodingData::HashOf(statetest::kAppId), EncodingData::HashOf(std::string(statetest::kAppId)));
    EXPECT_EQ(EncodingData::hashCode(), EncodingData::HashOf(statetest::kAppId));
    EXPECT_EQ(EncodingData::HashOf(statetest::kAppId), 1392678437);
    // The hash ends at the first zero byte. The explicit length 5 keeps "cd" in the string, so the
    // argument really does go on past that byte.
    EXPECT_EQ(EncodingData::HashOf(std::string("ab\0cd", 5)), EncodingData::HashOf("ab"));
}

TEST_F(EncodingDataTest, ANumberIsItsFloatBytesShiftedByPlaceAndKey) {
    // The key 1392678437 has low byte 37, so the zero float becomes the bytes 37, 38, 39, 40,
    // which is "JSYnKA==" in Base64. The casts wrap at 256, as the sums must for larger low bytes.
    const auto h = static_cast<std::uint8_t>(EncodingData::hashCode());
    const std::uint8_t zero[] = {h, static_cast<std::uint8_t>(h + 1), static_cast<std::uint8_t>(h + 2),
                                 static_cast<std::uint8_t>(h + 3)};
    EXPECT_EQ(EncodingData::Encode(0.0f), engine::Base64Encode(zero));

    // Another application reads other numbers from the same text.
    const std::string text = EncodingData::Encode(1234.0f);
    EncodingData::SetApplicationId("org.example.other");
    // The shift uses the low byte alone, so two ids that agree in it would read the same numbers
    // and the next check would prove nothing.
    ASSERT_NE(EncodingData::hashCode() & 0xFF, h);
    EXPECT_NE(EncodingData::Decode(text), 1234.0f);
}

TEST_F(EncodingDataTest, EveryFloatIsEightCharactersEndingInPaddingAndReadsBackExactly) {
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            0.1f,
                            16777217.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float value : values) {
        SCOPED_TRACE(value);
        const std::string text = EncodingData::Encode(value);
        EXPECT_EQ(text.size(), 8u);
        EXPECT_EQ(text.substr(6), "==");
        // Compares bits because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(EncodingData::Decode(text)), std::bit_cast<std::uint32_t>(value));
    }
    // NaN is not equal to itself and its payload is left open, so it is kept out of the table and
    // tested with isnan.
    const std::string nan = EncodingData::Encode(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(nan.size(), 8u);
    EXPECT_TRUE(std::isnan(EncodingData::Decode(nan)));
}

TEST_F(EncodingDataTest, AKeyIsTheBase64OfItsAsciiBytes) {
    EXPECT_EQ(EncodingData::Encode("Gold"), "R29sZA==");
    EXPECT_EQ(EncodingData::Encode(""), "");
    // Each character outside ASCII is one "?", whatever its length in bytes.
    EXPECT_EQ(EncodingData::Encode("G\xC3\xA9"), engine::Base64Encode(std::string_view("G?")));
    // As a result, keys that differ only in such characters end up as the same stored key.
    EXPECT_EQ(EncodingData::Encode("\xF0\x9F\x98\x80"), engine::Base64Encode(std::string_view("?")));
}

TEST_F(EncodingDataTest, TextThisLayerCannotHaveWrittenReadsAsZero) {
    engine::LogCapture log;
    EXPECT_EQ(EncodingData::Decode(""), 0.0f);
    EXPECT_FALSE(EncodingData::TryDecode("not base64!").has_value());
    EXPECT_FALSE(EncodingData::TryDecode("AAA=").has_value());  // two bytes
    // For the same text, TryDecode hands the failure to its caller, while Decode gives 0 and
    // leaves a log entry.
    EXPECT_EQ(EncodingData::Decode("not base64!"), 0.0f);
    EXPECT_TRUE(log.Contains("does not read"));
}

TEST_F(EncodingDataTest, DecodedNumbersBecomeIntsByTruncationWithinTheIntRange) {
    struct Case {
        float value;
        int expected;
    };
    // Casting a float outside the int range is undefined in C++, so ToInt has to clamp: 2147483648
    // is one above the largest int and becomes that int, while -2147483648 fits exactly. NaN has
    // no nearest int and gives 0.
    const Case cases[] = {{2.9f, 2},
                          {-2.9f, -2},
                          {16777216.0f, 16777216},
                          {2147483648.0f, std::numeric_limits<int>::max()},
                          {-2147483648.0f, std::numeric_limits<int>::min()},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EncodingData::ToInt(c.value), c.expected);
    }
}

}  // namespace
