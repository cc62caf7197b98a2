/*
 * Covers trimming, splitting and replacing, conversion between UTF-8 and UTF-16, and the making of
 * hex ids. The UTF-16 functions are checked against one another, so that length, conversion and
 * repair agree on where bad bytes are replaced.
 */
#include "engine/text/Guid.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Strings, TrimSplitReplace) {
    EXPECT_EQ(Trim(" \t value\r"), "value");
    EXPECT_EQ(Trim("a b"), "a b");
    EXPECT_EQ(Trim(" \r\t "), "");
    EXPECT_EQ(Trim("x\n"), "x\n");  // only space, tab and CR count as blank
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // There is one more part than there are separators, so empty text gives one empty part and not
    // an empty list.
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split(",", ','), (std::vector<std::string>{"", ""}));
    // The scan runs from the left and does not reread what it replaced: the first two letters
    // match and the third is left.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("x.y.z", ".", "::"), "x::y::z");
    EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");
}

TEST(Utf16, LengthsAndPrefixes) {
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair
    const std::string text = "a\xC3\xA9" + smile + "z";
    // The units are 1 for a, 1 for the accented letter, 2 for the pair and 1 for z, against 8
    // bytes in UTF-8.
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(ToUtf16(text), (std::u16string{u'a', u'\u00E9', 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    EXPECT_EQ(Utf16Prefix(text, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf16Prefix(text, 3), "a\xC3\xA9");  // the pair is not split
    EXPECT_EQ(Utf16Prefix(text, 4), "a\xC3\xA9" + smile);
    EXPECT_EQ(Utf16Prefix(text, 99), text);
    EXPECT_EQ(Utf16Prefix(text, 0), "");
}

TEST(Utf16, InvalidInputBecomesReplacementCharacters) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},             // truncated sequence
        {"\xC0\xAF", u"\uFFFD\uFFFD"},     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xE2\x82x", u"\uFFFDx"},
    };
    // A valid start that breaks off gives one U+FFFD for the whole piece, as E2 82 before x does.
    // Bytes that cannot form a sequence give one each, so ED A0 80 gives three.
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size());
        EXPECT_EQ(ToValidUtf8(c.utf8), FromUtf16(c.utf16));
    }
    EXPECT_EQ(ToValidUtf8("plain \xC3\xA9"), "plain \xC3\xA9");
    EXPECT_EQ(FromUtf16(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(FromUtf16(std::u16string{0xDC00}), "\xEF\xBF\xBD");
}

TEST(Guid, ThirtyTwoHexDigitsAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = NewGuidHex();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // The thirteenth digit is the version of a GUID, and 4 marks a random one.
        EXPECT_EQ(id[12], '4');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace engine
