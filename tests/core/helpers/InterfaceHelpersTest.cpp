/*
 * Drives interface helpers through a live canvas: a test changes something, clicks, drags or
 * points at elements found by path, and reads back what they did. The fixture builds the same
 * canvas for each of its tests, and injected input is followed by a frame step before it is
 * queried. The label test also replaces shared language and preference state, which it has to put
 * back itself. Two plain tests at the end check camera and sprite helpers without a canvas.
 */
#include <gtest/gtest.h>

#include "../../engine/ui/UiFixture.h"
#include "core/device/FPS.h"
#include "core/device/PhaseInput.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/PositionChanger.h"
#include "core/helpers/UIActivateTutorial.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/language/LanguageText.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "platform/prefs/Preferences.h"

namespace enginetest {
namespace {

// A canvas with two buttons (one inside a panel) and a scroll list of cells.
class InterfaceHelpersTest : public UiFixture {
public:
    // The names given here form the paths used in the tests, and the positions matter as well:
    // ButtonInner sits at the centre of its panel, so its point on the canvas is (0, 400), while
    // the corner near (480, -900) stays empty.
    void SetUp() override {
        canvas = &MakeCanvas();
        okButton = &MakeButton("ButtonOk", *canvas, {0, 600});
        GameObject& panel = Panel("Panel", *canvas, {0, 400}, {400, 200});
        innerButton = &MakeButton("ButtonInner", panel, {0, 0});

        GameObject& view = Panel("Scroll", *canvas, {0, -300}, {600, 400});
        view.AddComponent<RectMask2D>();
        scroll = &view.AddComponent<ScrollRect>();
        content = &Element("Content", view, {0, 0}, {0, 0});
        // The content stretches across the top edge of the view and hangs from its own top edge,
        // so y = 0 shows the start of the list and scrolling further down makes y grow.
        RectOf(*content).anchorMin = {0, 1};
        RectOf(*content).anchorMax = {1, 1};
        RectOf(*content).pivot = {0.5f, 1};
        RectOf(*content).SetAnchoredPosition({0, 0});
        content->AddComponent<VerticalLayoutGroup>().childControlWidth = true;
        content->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        // Ten cells of 100 are far taller than the 400 of the view, so there is room for the 60
        // unit drags.
        for (int i = 0; i < 10; ++i) MakeButton(("Cell" + std::to_string(i)).c_str(), *content, {0, 0}, {600, 100});
        scroll->content = &RectOf(*content);
        // Settles sizes and positions at once, so a test can click without running a frame first.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*canvas));
    }

    GameObject* canvas = nullptr;
    Button* okButton = nullptr;
    Button* innerButton = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
};

TEST_F(InterfaceHelpersTest, OnlyTheTutorialsButtonReactsUntilAllAreBack) {
    UIActivateTutorial::ActiveOnly(&okButton->gameObject());
    EXPECT_TRUE(ui::Click("Canvas/ButtonOk").clicked());
    EXPECT_EQ(ui::Click("Canvas/Panel/ButtonInner").result, ui::ClickResult::NotInteractable);
    // A white disabled tint keeps a button that was switched off from looking dimmed.
    EXPECT_EQ(innerButton->colors.disabledColor, Color::white);

    UIActivateTutorial::ActiveOnly(ui::Find("Canvas/Panel"));  // a button below the object counts
    EXPECT_TRUE(ui::Click("Canvas/Panel/ButtonInner").clicked());
    // Each call replaces the one before it: the button that was allowed above is now off.
    EXPECT_FALSE(okButton->interactable);

    // Null leaves no button on; it does not mean "no restriction", which is what ActiveAll is for.
    UIActivateTutorial::ActiveOnly(nullptr);
    EXPECT_FALSE(innerButton->interactable);
    EXPECT_FALSE(okButton->interactable);
    UIActivateTutorial::ActiveAll();
    EXPECT_TRUE(ui::Click("Canvas/ButtonOk").clicked());
    EXPECT_TRUE(ui::Click("Canvas/Panel/ButtonInner").clicked());
}

TEST_F(InterfaceHelpersTest, ALiftedElementSortsAboveAndItsListStopsScrolling) {
    GameObject& cell = *ui::Find("Canvas/Scroll/Content/Cell2");
    UIActivateTutorial::SetLayer(cell, 4);
    // The pointer stays valid across the second SetLayer, which keeps this canvas instead of
    // making a new one.
    auto* own = cell.GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(own->sortingOrder, 4);
    EXPECT_NE(cell.GetComponent<GraphicRaycaster>(), nullptr);
    UIActivateTutorial::SetLayer(cell, 7);  // already lifted: keeps its order
    EXPECT_EQ(own->sortingOrder, 4);

    // A drag that starts on the lifted cell must not move the list, while a click must still reach
    // the cell.
    ui::Drag("Canvas/Scroll/Content/Cell2", {0, 60});
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_TRUE(ui::Click("Canvas/Scroll/Content/Cell2", {.hitTest = true}).clicked());

    UIActivateTutorial::RemoveLayer(cell);
    // The added components are gone after the next frame, so the null checks have to wait for it.
    rt.Step();
    EXPECT_EQ(cell.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(cell.GetComponent<GraphicRaycaster>(), nullptr);
    // The same drag now moves the list by its full 60 units, which proves that the lift had
    // stopped it before and not the list's own limits.
    ui::Drag("Canvas/Scroll/Content/Cell2", {0, 60});
    EXPECT_NEAR(RectOf(*content).anchoredPosition.y, 60.0f, 1e-3f);
}

TEST_F(InterfaceHelpersTest, PointersOverTheInterface) {
    // This flag decides whether the mouse or the touches are asked; the second half of the test
    // switches it over.
    rt.input().touchSupported = false;
    rt.input().InjectMouseMove(Screen({0, 600}));
    rt.Step();
    EXPECT_TRUE(PhaseInput::IsPointerOverInterface());
    // An object also counts when the pointer is over something beneath it, so the canvas passes
    // through its button.
    EXPECT_TRUE(PhaseInput::IsPointerOverInterface(*canvas));
    EXPECT_TRUE(PhaseInput::IsPointerOverInterface(okButton->gameObject()));
    EXPECT_FALSE(PhaseInput::IsPointerOverInterface(innerButton->gameObject()));
    // The number is a layer mask: the button is on layer 0, so bit 0 matches and bit 5 does not.
    EXPECT_TRUE(PhaseInput::IsPointerOverInterface(1u << 0));
    EXPECT_FALSE(PhaseInput::IsPointerOverInterface(1u << 5));

    rt.input().InjectMouseMove(Screen({480, -900}));  // a corner with nothing on it
    rt.Step();
    EXPECT_FALSE(PhaseInput::IsPointerOverInterface());

    rt.input().touchSupported = true;
    rt.input().InjectTouchDown(0, Screen({0, 400}));
    rt.Step();
    EXPECT_TRUE(PhaseInput::IsPointerOverInterface(innerButton->gameObject()));
    EXPECT_TRUE(PhaseInput::IsPointerOverInterface(Input::GetTouch(0), 1u << 0));
    // The finger injected above still rests on the button, so a false result here shows that the
    // position of the given touch is used and not the current input.
    Touch away;
    away.position = Screen({480, -900});
    EXPECT_FALSE(PhaseInput::IsPointerOverInterface(away, 1u << 0));
}

TEST_F(InterfaceHelpersTest, ALabelFollowsTheLanguage) {
    auto prefs = platform::Preferences::InMemory();
    // The store is handed over as a bare pointer to a local, so it must be unset before this test
    // returns.
    SavePrefs::SetStore(prefs.get());
    language::LanguageAssets assets;
    assets.languageDefault = "English";
    assets.textAssets = {{"T", "Key\tEnglish\tFrench\ngreet\tHi {0}, {1}\tSalut {0}, {1}\nplain\tPlain\tSimple\n"}};
    Resources::Add("LanguageAssets", std::move(assets));
    // The manager has to read again after the tables are added, before a label asks for its text.
    language::LanguageManager::Reload();

    GameObject& a = Element("Greeting", *canvas, {0, 0}, {400, 100});
    a.AddComponent<Text>();
    // "Ann" fills {0} and "{2}" fills {1}. The filled-in text is not scanned again, so the braces
    // show up as they are.
    a.AddComponent<language::LanguageText>({.key = "greet", .formats = {"Ann", "{2}"}});
    GameObject& b = Element("Plain", *canvas, {0, 100}, {400, 100});
    b.AddComponent<Text>().SetText("as built");
    b.AddComponent<language::LanguageText>();  // no key: the label is left alone
    rt.Step();
    EXPECT_EQ(ui::TextOf("Canvas/Greeting").raw, "Hi Ann, {2}");
    EXPECT_EQ(ui::TextOf("Canvas/Plain").raw, "as built");

    language::LanguageManager::SetLanguage("French");
    // No frame is stepped after the change: the label is rewritten during SetLanguage itself.
    EXPECT_EQ(ui::TextOf("Canvas/Greeting").raw, "Salut Ann, {2}");

    Destroy(a);
    rt.Step();
    language::LanguageManager::SetLanguage("English");  // a destroyed label is not called
    // The one listener left belongs to the label without a key, which subscribes like the others.
    EXPECT_EQ(language::LanguageManager::onChangeLanguage.listenerCount(), 1);

    // The store is detached before the reload, so that the manager does not read from preferences
    // that are about to go away.
    SavePrefs::SetStore(nullptr);
    language::LanguageManager::Reload();
    language::LanguageManager::onChangeLanguage.RemoveAllListeners();
}

TEST_F(InterfaceHelpersTest, TheFrameRateLabelRefreshesOnceASecond) {
    GameObject& label = Element("Fps", *canvas, {0, 0}, {400, 100});
    label.AddComponent<Text>();
    label.AddComponent<FPS>();
    rt.Step(61);
    EXPECT_EQ(ui::TextOf("Canvas/Fps").raw, "FPS: 60f/s");
    rt.clock().SetRealStep(0.25);
    // Three frames of 0.25 s make 0.75 s, so the old text stays; the fourth completes the second
    // and shows 4. Later, seven frames of 0.125 s make 0.875 s and the eighth completes it. Both
    // steps are exact in binary, so the sums land on a whole second without rounding error.
    rt.Step(3);
    EXPECT_EQ(ui::TextOf("Canvas/Fps").raw, "FPS: 60f/s");
    rt.Step(1);
    EXPECT_EQ(ui::TextOf("Canvas/Fps").raw, "FPS: 4f/s");
    rt.clock().SetRealStep(0.125);
    rt.Step(7);
    EXPECT_EQ(ui::TextOf("Canvas/Fps").raw, "FPS: 4f/s");  // not yet a second since the last refresh
    rt.Step(1);
    EXPECT_EQ(ui::TextOf("Canvas/Fps").raw, "FPS: 8f/s");
}

TEST(CameraPoints, APointMovesFromOneCameraToTheOther) {
    Runtime rt;
    auto& main = GameObject::Create("Main");
    main.transform().SetPosition({0, 0, -10});
    main.AddComponent<Camera>({.id = "main", .orthographicSize = 5});
    auto& uiCam = GameObject::Create("Ui");
    uiCam.transform().SetPosition({100, 0, -10});
    uiCam.AddComponent<Camera>({.id = "ui", .orthographicSize = 10});

    // Seen from the first camera the point is 1 right and 2 up, with a half height of 5. The
    // second has twice that, so the same place on screen is 2 right and 4 up from its centre at x
    // = 100.
    const Vector3 moved = PositionChanger::Change({1, 2, 0}, "main", "ui");
    EXPECT_NEAR(moved.x, 102.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 4.0f, 1e-3f);
    // If a camera id is unknown, the point comes back unchanged.
    EXPECT_EQ(PositionChanger::Change({1, 2, 0}, "main", "missing"), Vector3(1, 2, 0));
}

TEST(TextureSprites, ASpriteOfTheWholeTextureWithACentredPivot) {
    Texture2D texture(64, 32, "flag");
    Sprite* sprite = GameExtension::ToSprite(texture);
    ASSERT_NE(sprite, nullptr);
    // The sprite refers to the given texture and takes no copy, so the texture has to outlive it.
    EXPECT_EQ(sprite->texture(), &texture);
    EXPECT_EQ(sprite->name(), "flag");
    EXPECT_FLOAT_EQ(sprite->textureRect().width, 64);
    EXPECT_FLOAT_EQ(sprite->textureRect().height, 32);
    EXPECT_EQ(sprite->def().pivot, Vector2(0.5f, 0.5f));
}

}  // namespace
}  // namespace enginetest
