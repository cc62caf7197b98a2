/*
 * Checks the label component on top of the text layout: best-fit font size, raw against visible
 * text, preferred sizes and the warning for an unknown sprite. The tests change the label's fields
 * or text and then read derived values, which must reflect the change with no frame run in
 * between. Fixed-pitch metrics make those values simple multiples of the font size.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace {

using namespace engine;

// Fixed pitch: a glyph is 0.6 of the size wide, a space 0.3, a line 1.2 high.
class TextTest : public ::testing::Test {
public:
    TextTest() { ui::TextMetrics::Set(std::make_shared<ui::FixedPitchMetrics>()); }
    // This body runs before the members are destroyed, so the metrics are cleared while the
    // runtime still exists.
    ~TextTest() override { ui::TextMetrics::Set(nullptr); }

    Text& Label(Vector2 size, std::string text) {
        GameObject& o = GameObject::Create("Label", {.rect = true});
        static_cast<RectTransform&>(o.transform()).SetSizeDelta(size);
        return o.AddComponent<Text>({.text = std::move(text), .fontSize = 40});
    }
    Runtime rt;
};

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text& t = Label({100, 30}, "aaaa aaaa");
    EXPECT_EQ(t.appliedFontSize(), 40);
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 10;
    t.resizeTextMaxSize = 40;
    // Eight glyphs and a space come to 8 * 0.6 + 0.3 = 5.1 times the size: 96.9 at 19 but 102 at
    // 20. Two lines would need a size of 12 or less to fit the height of 30.
    EXPECT_EQ(t.appliedFontSize(), 19);  // one line of 5.1 x size fits 100 only up to 19
    EXPECT_EQ(t.layout().lineCount, 1);
    t.SetText(std::string(200, 'a'));
    // At size 10 a line of 100 holds 16 glyphs, so 200 of them need 13 lines, far more than the
    // height allows.
    EXPECT_EQ(t.appliedFontSize(), 10);  // never below the minimum, even when it cannot fit
}

TEST_F(TextTest, RawAndVisibleTextAndPreferredSizes) {
    Text& t = Label({1000, 100}, "Lv. <b>5</b><colo");
    EXPECT_EQ(t.text(), "Lv. <b>5</b><colo");
    EXPECT_EQ(t.parsedText(), "Lv. 5<colo");
    // The visible text has nine glyphs of 24 and a space of 12. The unfinished tag counts because
    // it is shown.
    EXPECT_FLOAT_EQ(t.preferredWidth(), 9 * 24 + 12 + 24 * 0.1f);  // the bold 5 is 10% wider
    t.richText = false;
    EXPECT_EQ(t.parsedText(), "Lv. <b>5</b><colo");
    EXPECT_FLOAT_EQ(t.preferredHeight(), 48);
}

TEST_F(TextTest, AnUnknownInlineSpriteDrawsNothingAndWarnsOnce) {
    // Warnings are limited by key across the whole process, so one raised by an earlier test would
    // otherwise suppress the one expected here.
    Log::ForgetOnceKeys();
    LogCapture log;
    Text& t = Label({1000, 100}, "a<sprite name=NoSuchIcon>b");
    EXPECT_TRUE(t.layout().icons.empty());
    ASSERT_EQ(t.layout().glyphs.size(), 2u);
    // "b" follows "a" directly at 24, as the unknown sprite takes no room.
    EXPECT_FLOAT_EQ(t.layout().glyphs[1].pen.x, 24);
    t.SetText("c<sprite name=NoSuchIcon>");
    // Asking for the layout makes the new text be laid out, giving a second warning its chance to
    // appear.
    t.layout();
    int warnings = 0;
    for (const LogRecord& r : log.records()) warnings += r.text.find("'NoSuchIcon'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
