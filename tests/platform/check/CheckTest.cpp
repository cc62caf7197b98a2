/*
 * Checks the two guards for outside text: Matches tests an id or code against a shape, and
 * InertMarkup rewrites text so that it can't form a tag.
 */
#include "platform/check/InertMarkup.h"
#include "platform/check/Matches.h"

#include <gtest/gtest.h>

namespace platform::check {
namespace {

TEST(Check, IdsAndCodesMustFitTheirShape) {
    struct Case {
        std::string text;
        const Shape& shape;
        bool ok;
    };
    // Player ids run from 2 to 128 characters, so both edges are tried from each side.
    const Case cases[] = {
        {"0123456789abcdef0123456789abcdef", kGeneratedPlayerId, true},
        {"0123456789ABCDEF0123456789abcdef", kGeneratedPlayerId, false},
        {"0123456789abcdef", kGeneratedPlayerId, false},
        {"ab", kPlayerId, true},
        {"a", kPlayerId, false},
        {std::string(128, 'x'), kPlayerId, true},
        {std::string(129, 'x'), kPlayerId, false},
        {"a/b", kPlayerId, false},
        {"..", kPlayerId, false},
        {"a.b", kGiftCode, false},
        {"GIFT-2025_x", kGiftCode, true},
        {"", kGiftCode, false},
        {"code%2F", kGiftCode, false},
        {"caf\xC3\xA9", kGiftCode, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Matches(c.text, c.shape), c.ok) << c.text;
}

TEST(Check, InertMarkupFormsNoTag) {
    // Angle brackets become ‹ and ›. The literals are split because a following c or B would be
    // read as part of the hex escape.
    EXPECT_EQ(InertMarkup("<color=red>Bob</color>"), "\xE2\x80\xB9" "color=red\xE2\x80\xBA" "Bob\xE2\x80\xB9/color\xE2\x80\xBA");
    // Control characters vanish without leaving a space.
    EXPECT_EQ(InertMarkup("line\nbreak\ttab\x7F!"), "linebreaktab!");
    EXPECT_EQ(InertMarkup("Zoë 🎮"), "Zoë 🎮");
}

}  // namespace
}  // namespace platform::check
