/*
 * Checks that Base64 text and float bytes survive a round trip, and that malformed or short input
 * yields an empty optional instead of a partial result.
 */
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

TEST(Base64, EncodesWithPadding) {
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(c.text)), c.base64);
        const auto decoded = Base64Decode(c.base64);
        // ASSERT stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(decoded) << c.base64;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.text);
    }
    // Includes a zero byte and values whose encoding uses '/', which plain letters do not reach.
    const Bytes all = {0x00, 0xFB, 0xFF, 0x3E, 0x3F};
    EXPECT_EQ(Base64Encode(all), "APv/Pj8=");
    EXPECT_EQ(Base64Decode("APv/Pj8="), all);
}

TEST(Base64, DecodeRejectsBadText) {
    // Covers stray characters, incomplete groups, misplaced padding, whitespace and the URL-safe
    // alphabet.
    const char* bad[] = {"Zm9v!", "Zm9", "Zm9vZ", "Zg=", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n", " Zm9v", "Zm-_"};
    for (const char* text : bad) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(Base64, FloatBytesAreLittleEndianSingles) {
    const auto one = FloatToBytes(1.0f);
    EXPECT_EQ(one, (std::array<std::uint8_t, 4>{0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(FloatToBytes(-2.5f), (std::array<std::uint8_t, 4>{0x00, 0x00, 0x20, 0xC0}));
    for (float value : {0.1f, -0.0f, 3.4028235e38f, 1e-45f}) {
        const auto back = FloatFromBytes(FloatToBytes(value));
        ASSERT_TRUE(back);
        // -0.0f equals 0.0f, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*back), std::signbit(value));
        EXPECT_EQ(*back, value);
    }
    // Bytes after the fourth are ignored.
    const Bytes longer = {0x00, 0x00, 0x80, 0x3F, 0x99};
    EXPECT_EQ(FloatFromBytes(longer), 1.0f);
    const Bytes shorter = {0x00, 0x00, 0x80};
    EXPECT_FALSE(FloatFromBytes(shorter));
}

}  // namespace
}  // namespace engine
