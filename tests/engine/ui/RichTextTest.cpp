/*
 * Checks how marked-up label text is split into styled spans and what text remains visible. A
 * table of cases runs through one parameterised test, which compares every span's text, sprite,
 * colour, size and weight; two further tests cover alpha and the mode that leaves tags alone.
 * Well-formed tags vanish from the visible text, while malformed ones stay in it as ordinary
 * characters.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// A span holds either text or the name of an inline sprite; in the table the other one is left
// empty. Bold and italic may be omitted when off.
struct SpanWant {
    std::string text;
    std::string sprite;
    uint32_t rgba;
    float size;
    bool bold = false;
    bool italic = false;
};

struct Case {
    const char* raw;
    std::string visible;
    std::vector<SpanWant> spans;
};

constexpr uint32_t W = 0xffffffff;  // the label's own colour in these cases

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. It makes a
// failing case show its raw string instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.raw << '"'; }

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SpansAndVisibleText) {
    const Case& c = GetParam();
    // Every case starts from a white label of size 40, so the table's unstyled spans carry those
    // values and <size=50%> means 20.
    ParsedRichText p = ParseRichText(c.raw, RichStyle{.color = Color::white, .size = 40.0f});
    EXPECT_EQ(p.visible, c.visible);
    // A wrong span count stops the case here, before the loop indexes both lists.
    ASSERT_EQ(p.spans.size(), c.spans.size());
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
        SCOPED_TRACE(i);
        const RichSpan& s = p.spans[i];
        const SpanWant& w = c.spans[i];
        EXPECT_EQ(s.text, w.text);
        EXPECT_EQ(s.sprite, w.sprite);
        EXPECT_EQ(s.style.color, Color::FromRgba32(w.rgba));
        EXPECT_FLOAT_EQ(s.style.size, w.size);
        EXPECT_EQ(s.style.bold, w.bold);
        EXPECT_EQ(s.style.italic, w.italic);
    }
}

// Percent sizes refer to the label, not to the enclosing tag: 50% inside 150% gives 20, and
// closing it returns to 60. Closing tags match by kind, so crossed <b> and <i> each end where
// their own tag closes. A stray closing tag is dropped, while an opening tag with a bad value
// stays as text and joins the span around it. Tags with no text after them make no span, and the
// empty string gives none at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        Case{"plain", "plain", {{"plain", "", W, 40}}},
        Case{"a<color=#FF0000>b</color>c", "abc", {{"a", "", W, 40}, {"b", "", 0xff0000ff, 40}, {"c", "", W, 40}}},
        Case{"<color=#00FF0080>x", "x", {{"x", "", 0x00ff0080, 40}}},
        Case{"<color=yellow>y</color><color=Orange>o", "yo", {{"y", "", 0xffff00ff, 40}, {"o", "", 0xff8000ff, 40}}},
        Case{"<color=\"purple\">p", "p", {{"p", "", 0xa020f0ff, 40}}},
        // Nesting: the inner colour ends first, the outer one comes back.
        Case{"<color=red>r<color=blue>b</color>r</color>",
             "rbr",
             {{"r", "", 0xff0000ff, 40}, {"b", "", 0x0000ffff, 40}, {"r", "", 0xff0000ff, 40}}},
        Case{"<size=50%>s</size>m<size=10>t", "smt", {{"s", "", W, 20}, {"m", "", W, 40}, {"t", "", W, 10}}},
        Case{"<size=150%><size=50%>a</size>b", "ab", {{"a", "", W, 20}, {"b", "", W, 60}}},
        Case{"<b>B<i>BI</b>I</i>", "BBII", {{"B", "", W, 40, true}, {"BI", "", W, 40, true, true}, {"I", "", W, 40, false, true}}},
        Case{"Gold <sprite name=Coin> x3", "Gold  x3", {{"Gold ", "", W, 40}, {"", "Coin", W, 40}, {" x3", "", W, 40}}},
        Case{"<sprite name=\"Gem Big\">", "", {{"", "Gem Big", W, 40}}},
        Case{"<sprite name=a b>", "<sprite name=a b>", {{"<sprite name=a b>", "", W, 40}}},
        Case{"<sprite name=\"Gem\"><b>!", "!", {{"", "Gem", W, 40}, {"!", "", W, 40, true}}},
        Case{"line1\nline2", "line1\nline2", {{"line1\nline2", "", W, 40}}},
        // What a table or a typewriter effect can produce: all of it shows, nothing throws.
        Case{"Lv. {0}<size=120%><color=yellow>", "Lv. {0}", {{"Lv. {0}", "", W, 40}}},
        Case{"Lv. 5<colo", "Lv. 5<colo", {{"Lv. 5<colo", "", W, 40}}},
        Case{"a<color=#FF00>b", "a<color=#FF00>b", {{"a<color=#FF00>b", "", W, 40}}},
        Case{"<color=zzz>z</color>", "<color=zzz>z", {{"<color=zzz>z", "", W, 40}}},
        Case{"<size=-5>n<size=abc>", "<size=-5>n<size=abc>", {{"<size=-5>n<size=abc>", "", W, 40}}},
        Case{"1 < 2 <b>bold", "1 < 2 bold", {{"1 < 2 ", "", W, 40}, {"bold", "", W, 40, true}}},
        Case{"<<b>x", "<x", {{"<", "", W, 40}, {"x", "", W, 40, true}}},
        Case{"</color>stray</b>", "stray", {{"stray", "", W, 40}}},
        Case{"<B>up</B>", "up", {{"up", "", W, 40, true}}},
        Case{"", "", {}}));

// The two alphas multiply: 0x80 is 128 / 255, and half of that is about 0.251. A faded label
// therefore stays faded inside a colour tag.
TEST(RichText, TagColourKeepsTheLabelAlphaAsFactor) {
    ParsedRichText p = ParseRichText("<color=#FF000080>x", RichStyle{.color = Color(1, 1, 1, 0.5f)});
    ASSERT_EQ(p.spans.size(), 1u);
    EXPECT_NEAR(p.spans[0].style.color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
}

// Tags are neither removed nor applied: the whole string comes back as one span in the base style.
TEST(RichText, PlainModeKeepsTagsAsText) {
    ParsedRichText p = PlainText("<b>x</b>", RichStyle{});
    EXPECT_EQ(p.visible, "<b>x</b>");
    ASSERT_EQ(p.spans.size(), 1u);
    EXPECT_FALSE(p.spans[0].style.bold);
}

}  // namespace
}  // namespace engine::ui
