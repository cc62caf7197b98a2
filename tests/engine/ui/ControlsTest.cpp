/*
 * Drives a toggle group, a slider and an input field through taps, typed text and direct setters,
 * and checks both the resulting state and the events raised on the way. Each test builds its
 * control under the canvas made in SetUp and hooks listeners that append to local vectors. Those
 * vectors keep growing unless cleared, so adding or moving a step changes the lists expected
 * further down.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

namespace enginetest {
namespace {

class ControlsTest : public UiFixture {
public:
    void SetUp() override { canvas = &MakeCanvas(); }
    GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, GroupedTogglesKeepOneOnAndNotifyTheOthers) {
    GameObject& tabs = Element("Tabs", *canvas, {0, 0}, {600, 100});
    auto& group = tabs.AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> t;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 180 wide and centred at -200, 0 and 200, so the middle one spans -90 to 90
        // and a tap at the canvas centre reaches only it.
        GameObject& o = Panel(("Tab" + std::to_string(i)).c_str(), tabs, {-200.0f + 200 * i, 0}, {180, 100});
        Toggle& toggle = o.AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(&toggle);
    }
    t[0]->SetIsOn(true);
    Tap(Screen({0, 0}));  // Tab1
    // The old toggle reports off before the new one reports on, hence "0-" ahead of "1+".
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "1+"}));
    Tap(Screen({0, 0}));  // the last one on stays on
    EXPECT_TRUE(t[1]->isOn());
    log.clear();
    // The silent setter still enforces the group: Tab1 goes off, and neither toggle reports it.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t[1]->isOn());
    group.allowSwitchOff = true;
    ui::Click("Canvas/Tabs/Tab2");
    EXPECT_FALSE(group.AnyTogglesOn());
    // Tab2 was the one left on, so once switching off is allowed the click can turn it off. The
    // silent changes left nothing in the log.
    EXPECT_EQ(log, (std::vector<std::string>{"2-"}));
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    GameObject& bar = Panel("Volume", *canvas, {0, 0}, {1000, 50});
    auto& slider = bar.AddComponent<Slider>();
    GameObject& fill = Element("Fill", bar, {0, 0}, {0, 0});
    slider.fillRect = &RectOf(fill);
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // 12 clamps to 10 and -3 to 0. With whole numbers on, 4.6 rounds to 5. The silent 7 adds no
    // entry, which leaves three.
    slider.SetValue(12);
    slider.SetValue(-3);
    slider.wholeNumbers = true;
    slider.SetValue(4.6f);
    slider.SetValueWithoutNotify(7);
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 5}));
    // The fill follows the silent write too: 7 on a 0 to 10 range puts its right anchor at 0.7.
    EXPECT_FLOAT_EQ(RectOf(fill).anchorMax.x, 0.7f);
    Press(Screen({-300, 0}));  // 20% along the bar
    MoveTo(Screen({250, 0}));  // 75%
    Lift(Screen({250, 0}));
    // The bar spans -500 to 500, so 250 is 75% of the way, or 7.5, which rounds to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8);
    EXPECT_EQ(seen.back(), 8);
    // A tap at -450 would pick a value near the low end, so an unchanged 8 shows that the tap was
    // ignored.
    slider.interactable = false;
    Tap(Screen({-450, 0}));
    EXPECT_FLOAT_EQ(slider.value(), 8);
}

TEST_F(ControlsTest, InputFieldFiltersLimitsAndEndsItsEdit) {
    GameObject& box = Panel("Name", *canvas, {0, 0}, {600, 100});
    auto& field = box.AddComponent<InputField>();
    GameObject& label = Element("Label", box, {0, 0}, {580, 90});
    field.textComponent = &label.AddComponent<Text>();
    field.characterLimit = 5;
    std::vector<std::string> changed, ended;
    field.onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field.onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    EXPECT_TRUE(ui::Type("Canvas/Name", "h\xc3\xa9llo\n world").ok);  // é is one character
    // The limit of 5 counts characters, not bytes: this text takes six bytes and still fits.
    // Neither the newline nor anything after it gets in.
    EXPECT_EQ(field.text(), "h\xc3\xa9llo");
    EXPECT_EQ(ui::TextOf("Canvas/Name/Label").raw, "h\xc3\xa9llo");
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xc3\xa9llo"}));
    EXPECT_FALSE(field.isFocused());

    Tap(Screen({0, 0}));
    EXPECT_TRUE(field.isFocused());
    EventSystem::ProcessKey(UiKey::Backspace);
    EXPECT_EQ(field.text(), "h\xc3\xa9ll");
    // The box is only 100 high, so a tap at y 700 misses it. Losing focus ends the edit and
    // reports the text as it then stands.
    Tap(Screen({0, 700}));  // elsewhere
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended.back(), "h\xc3\xa9ll");

    field.contentType = InputContentType::IntegerNumber;
    field.SetText("-12a3-4");
    // A minus sign is kept only in front: the letter and the second minus are dropped, and the
    // five characters left just meet the limit.
    EXPECT_EQ(field.text(), "-1234");
    field.contentType = InputContentType::Alphanumeric;
    field.SetText("a b_c9!");
    EXPECT_EQ(field.text(), "abc9");
    // The typed string counts as one change, then come the backspace and the two SetText calls.
    EXPECT_EQ(changed.size(), 4u);
}

}  // namespace
}  // namespace enginetest
