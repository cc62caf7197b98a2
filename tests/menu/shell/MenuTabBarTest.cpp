/*
 * Checks how the menu's bar switches pages, first on a small bar built in code and then on the
 * real menu. The small bar's pages write each begin and close into one shared journal, so the
 * tests can compare the order of the calls and not just which page ends up visible. Loading that
 * bar already writes an entry, so the journal is emptied before the load and again before the
 * taps. The last test gives the real menu page numbers outside its range.
 */
#include "../support/MenuFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "menu/shell/IMenuItem.h"
#include "menu/shell/Menu.h"
#include "menu/shell/MenuUIItem.h"

namespace menutest {
namespace {

using namespace engine;

// The list lives as long as the process and is shared by every test here, so entries of an earlier
// test stay until SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingPage : public Behaviour, public IMenuItem {
public:
    void OnBegin() override { Journal().push_back("begin " + gameObject().name); }
    void OnClose() override { Journal().push_back("close " + gameObject().name); }
};

// A bar of three recording pages whose buttons select them, as the menu wires its own.
class TabBarTest : public MenuFixture {
protected:
    void SetUp() override {
        Journal().clear();
        SceneRegistry::Register("Bar", [](Scene&) {
            GameObject& canvas = GameObject::Create("Canvas", {.rect = true});
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<CanvasScaler>();
            canvas.AddComponent<GraphicRaycaster>();
            GameObject& bar = GameObject::Create("Bar", {.parent = &canvas.transform(), .rect = true});
            auto& menu = bar.AddComponent<Menu>();
            for (int i = 0; i < 3; ++i) {
                const std::string name = "Page" + std::to_string(i);
                // Pages are created inactive, which leaves it to Menu to show the first one.
                GameObject& page = GameObject::Create(name, {.parent = &canvas.transform(), .active = false, .rect = true});
                page.AddComponent<RecordingPage>();
                // Pages and bar items are added in the same pass, so index i means the same page
                // in tabs, in menuUIs and in the button's listener.
                menu.tabs.emplace_back(page);
                GameObject& button =
                    GameObject::Create("Button" + std::to_string(i), {.parent = &bar.transform(), .rect = true});
                // The buttons stand side by side at x = -300, 0 and 300.
                static_cast<RectTransform&>(button.transform()).SetAnchoredPosition({-300.0f + 300.0f * i, 0});
                button.AddComponent<ui::Image>();
                menu.menuUIs.emplace_back(button.AddComponent<MenuUIItem>());
                // The index is captured by value because the loop variable is gone by the time a
                // button is tapped.
                button.AddComponent<Button>().onClick.AddListener(menu, [&menu, i] { menu.SelectTab(i); });
            }
        });
        rt.LoadSceneNow("Bar");
        rt.Step(2);
    }
};

TEST_F(TabBarTest, TheNewPageBeginsBeforeTheOldClosesAlsoForTheSamePage) {
    // The bar shows page 1 when it starts; nothing was selected before, so nothing closes.
    EXPECT_EQ(Journal(), std::vector<std::string>{"begin Page1"});
    Journal().clear();
    Tap("Canvas/Bar/Button2");
    // Tapping the page already shown is not ignored: it begins again and is then closed as the old
    // page, giving "begin Page2", "close Page2".
    Tap("Canvas/Bar/Button2");
    Tap("Canvas/Bar/Button0");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"begin Page2", "close Page1", "begin Page2", "close Page2",
                                                   "begin Page0", "close Page2"}));
    EXPECT_TRUE(Shown("Canvas/Page0"));
    EXPECT_FALSE(Shown("Canvas/Page1"));
    EXPECT_FALSE(Shown("Canvas/Page2"));
    EXPECT_EQ(Menu::Instance->tabSelected.Get(), ui::Find("Canvas/Page0"));
}

TEST_F(MenuFixture, APageTheBarDoesNotHaveShowsComingSoonAndKeepsThePage) {
    OpenMenu();
    EXPECT_TRUE(Shown("Canvas/Tabs/TabHeroes"));
    // The bar has six pages, 0 to 5.
    for (int index : {6, 99, -1}) {
        Menu::Instance->SelectTab(index);
        rt.Step(1);
        EXPECT_TRUE(Shown("PopupCanvas/Popups/NoticePopup")) << index;
        EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup/Panel/Describe"), Say("coming_soon_describe")) << index;
        EXPECT_TRUE(Shown("Canvas/Tabs/TabHeroes")) << index;
        // Closing the notice each time means the next pass can only see a newly opened one.
        Tap("PopupCanvas/Popups/NoticePopup/Panel/ButtonClose");
    }
    // A valid page still opens after the refused ones.
    Tap("Canvas/MenuBar/ButtonMap");
    EXPECT_TRUE(Shown("Canvas/Tabs/TabMap"));
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHeroes"));
}

}  // namespace
}  // namespace menutest
