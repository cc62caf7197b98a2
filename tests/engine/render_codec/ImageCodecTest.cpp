/*
 * Checks that pixels come back from PNG unchanged, and that bytes which are no usable image are
 * refused with a reason. The bad inputs are mostly built from one good PNG by cutting, overwriting
 * or extending it, so each gets a different distance into the decoder.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

// The third pixel is blue with alpha 0: its colour must survive too, so a codec that clears or
// premultiplies transparent pixels fails the round trip.
ImageCodec::Pixels Sample() {
    ImageCodec::Pixels p;
    p.width = 3;
    p.height = 2;
    p.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    return p;
}

TEST(ImageCodec, PngRoundTripsExactly) {
    std::string png = ImageCodec::EncodePng(Sample());
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(ImageCodec::Sniff(png), ImageCodec::Format::Png);
    auto back = ImageCodec::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, Sample().rgba);
}

TEST(ImageCodec, GarbageGivesNothingAndNeverCrashes) {
    std::string png = ImageCodec::EncodePng(Sample());
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::string noise(4000, '\0');
    for (auto& c : noise) c = static_cast<char>(random());
    std::string hugeHeader = png;
    // Width and height in the IHDR chunk: 100,000 x 100,000.
    for (int at : {16, 20}) {
        // The field is big-endian: 00 01 86 A0 is 65536 + 134 * 256 + 160 = 100000.
        hugeHeader[at] = 0;
        hugeHeader[at + 1] = 0x01;
        hugeHeader[at + 2] = static_cast<char>(0x86);
        hugeHeader[at + 3] = static_cast<char>(0xA0);
    }
    std::string corrupt = png;
    // The 8 byte signature and the 25 byte IHDR chunk end at 33, so the header stays valid and
    // only what follows is damaged.
    for (std::size_t i = 33; i < corrupt.size(); ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    const std::string jpegSignature = "\xFF\xD8\xFF";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // In the JPEG frame EA 60 is 60000, given for height and width. Its length of 9 is passed
    // explicitly because the zero byte would otherwise end the string.
    const Case cases[] = {
        {"empty", ""},
        {"random bytes", noise},
        {"an HTML error page", "<html><body>404 Not Found</body></html>"},
        {"a PNG signature then noise", png.substr(0, 8) + noise},
        {"a truncated PNG", png.substr(0, png.size() / 2)},
        {"a corrupt PNG body", corrupt},
        {"a PNG declaring 100000 x 100000", hugeHeader},
        {"a JPEG signature then noise", jpegSignature + noise},
        {"a JPEG frame declaring 60000 x 60000",
         jpegSignature + std::string("\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03", 9) + noise},
        {"over 2 MiB", png + std::string(2 << 20, '\0')},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, {}, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
    // The same PNG decodes under the default limits, so one byte less than its size shows that the
    // cap alone refuses it.
    EXPECT_FALSE(ImageCodec::Decode(png, {.maxBytes = png.size() - 1})) << "a caller's lower cap holds";
}

}  // namespace
}  // namespace engine
