/*
 * Tests the device helpers against a set of test services kept in a temporary folder. DeviceTest
 * binds the services and uses their preferences as the store, so a setting made through GameDatas
 * reaches the helper under test, and the result is read from the screen, the disk or the service's
 * own records. PhaseInputTest needs no services and feeds input to a runtime frame by frame. The
 * last test runs the helpers with nothing bound and expects empty results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../../platform/common/ScratchFolder.h"
#include "core/device/DeviceServices.h"
#include "core/device/GraphicManager.h"
#include "core/device/Link.h"
#include "core/device/PhaseInput.h"
#include "core/device/StreamingAssets.h"
#include "core/device/Vibration.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Haptics.h"
#include "platform/app/UrlOpener.h"
#include "platform/prefs/Preferences.h"
#include "platform/task/Services.h"

using namespace engine;

namespace {

// A bound service set on a temporary folder, with the preference store behind GameDatas.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder sits one level inside the scratch folder, so an escape to its parent
        // lands somewhere this test owns and can look.
        std::filesystem::create_directory(DataFolder());
        services = platform::Services::ForTests(DataFolder());
        // A fatal failure here keeps the test body from running, but TearDown still runs.
        ASSERT_TRUE(services);
        DeviceServices::Bind(*services);
        // The store belongs to the services, so this pointer is valid only as long as they live.
        SavePrefs::SetStore(&services->Prefs());
    }
    // Both static links are cut while the services still exist. The members go afterwards in
    // reverse order, so the services are destroyed before the folder they use.
    void TearDown() override {
        DeviceServices::Unbind();
        SavePrefs::SetStore(nullptr);
    }
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    platform::testing::ScratchFolder folder;
    std::unique_ptr<platform::Services> services;
};

Vector2Int ScreenSize() { return {Screen::width(), Screen::height()}; }

TEST_F(DeviceTest, GraphicLevelsScaleTheNativeScreenAndTakeEffectAtOnceInEveryScene) {
    Runtime rt({.screen = {1080, 2400}});
    // The remembered native size is static, so it is dropped before the manager starts and the
    // levels below are measured from this 1080 x 2400 screen.
    GraphicManager::ForgetResolution();
    EventDispatcher::Init();
    SceneRegistry::Register("First", [](Scene&) { GameObject::Create("Stuff"); });
    SceneRegistry::Register("Second", [](Scene&) { GameObject::Create("Stuff"); });
    rt.LoadSceneNow("First");

    GameDatas::SetGraphic(1);  // stored before the manager exists: applied when it starts
    GraphicManager::CreateInstance();
    // The second call must not add another manager, which the count below confirms.
    GraphicManager::CreateInstance();
    rt.Step();
    // Level 1 is 0.7 of the native size: 1080 x 0.7 = 756 and 2400 x 0.7 = 1680. Level 2 uses
    // 0.85, giving 918 x 2040, and level 3 the full size.
    EXPECT_EQ(ScreenSize(), Vector2Int(756, 1680));
    EXPECT_EQ(FindObjectsOfType<GraphicManager>().size(), 1u);

    GameDatas::SetGraphic(2);
    EXPECT_EQ(ScreenSize(), Vector2Int(918, 2040));
    GameDatas::SetGraphic(3);
    EXPECT_EQ(ScreenSize(), Vector2Int(1080, 2400));  // from the native size, not from 0.85 of it

    SceneManager::LoadScene("Second");
    rt.Step();
    // A change made after the scene switch still reaches the screen, so the manager has to survive
    // the load and keep listening.
    GameDatas::SetGraphic(2);
    EXPECT_EQ(ScreenSize(), Vector2Int(918, 2040));

    // A stray second copy in a later scene removes itself.
    GameObject::Create("Graphic-System").AddComponent<GraphicManager>();
    rt.Step();
    EXPECT_EQ(FindObjectsOfType<GraphicManager>().size(), 1u);
    // The registry is static, so the two scenes are removed for the tests that follow.
    SceneRegistry::Clear();
}

TEST(PhaseInputTest, TheMouseButtonFollowsTheTouchPhases) {
    Runtime rt;
    auto& input = rt.input();
    // With touch reported as absent, the left mouse button is expected to stand in for a finger.
    input.touchSupported = false;
    struct Frame {
        const char* what;
        std::function<void()> act;
        bool down, moved, stationary, up;
    };
    // The frames run in order and build on each other: "hold" is stationary only because "press"
    // came before it. The release happens where the drag ended, so it counts as up and not as
    // moved. The right button gives no phase.
    const std::vector<Frame> frames = {
        {"idle", [] {}, false, false, false, false},
        {"press", [&] { input.InjectMouseDown(0, {10, 10}); }, true, false, false, false},
        {"hold", [] {}, false, false, true, false},
        {"drag", [&] { input.InjectMouseMove({20, 10}); }, false, true, false, false},
        {"release", [&] { input.InjectMouseUp(0, {20, 10}); }, false, false, false, true},
        {"after", [] {}, false, false, false, false},
        {"right button", [&] { input.InjectMouseDown(1, {5, 5}); }, false, false, false, false},
    };
    for (const Frame& f : frames) {
        f.act();
        // Input is injected before the step, so the frame that follows is the one that reports it.
        // A frame without new input turns a fresh press into a stationary one.
        rt.Step();
        EXPECT_EQ(PhaseInput::IsTouchDown(), f.down) << f.what;
        EXPECT_EQ(PhaseInput::IsTouch(TouchPhase::Moved), f.moved) << f.what;
        EXPECT_EQ(PhaseInput::IsTouch(TouchPhase::Stationary), f.stationary) << f.what;
        EXPECT_EQ(PhaseInput::IsTouchUp(), f.up) << f.what;
    }

    input.touchSupported = true;
    // The finger id is 3, so the touch must be found without assuming that ids begin at zero.
    input.InjectTouchDown(3, {1, 1});
    rt.Step();
    EXPECT_TRUE(PhaseInput::IsTouchDown());
    input.InjectTouchUp(3, {1, 1});
    rt.Step();
    EXPECT_TRUE(PhaseInput::IsTouchUp());
    EXPECT_FALSE(PhaseInput::IsTouchDown());
}

TEST_F(DeviceTest, FilesStayInsideTheDataFolderUnderPlainNames) {
    EXPECT_TRUE(StreamingAssets::SaveDatas("Flags", "VN.png", "abc"));
    // Saving under an existing name replaces the content, as the load below shows.
    EXPECT_TRUE(StreamingAssets::SaveDatas("Flags", "VN.png", "second"));
    EXPECT_EQ(StreamingAssets::LoadDatas("Flags", "VN.png"), "second");
    EXPECT_TRUE(std::filesystem::exists(StreamingAssets::streamingAssetPath() / "Flags" / "VN.png"));
    EXPECT_EQ(StreamingAssets::LoadDatas("Flags", "absent"), std::nullopt);

    // File names may have one dot inside, as in "VN.png", but not two, and not at either end;
    // folder names may have none. Separators, spaces, non-ASCII letters and empty names are
    // refused in the samples here.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"..", "x"},     {"Flags", "../x"}, {"Flags", "a/b"},    {"a/b", "x"},       {"Flags", "a.b.c"},
        {"Flags", ".x"}, {"Flags", "x."},   {"Flags", ""},       {"", "x"},          {"Fl.ags", "x"},
        {"Flags", "x y"}, {"/tmp", "x"},    {"Flags", "x\\y"},   {"Flags", "é"},
    };
    for (auto& [f, n] : refused) {
        EXPECT_FALSE(StreamingAssets::SaveDatas(f, n, "bad")) << f << "/" << n;
        EXPECT_EQ(StreamingAssets::LoadDatas(f, n), std::nullopt) << f << "/" << n;
    }
    // A false result alone does not prove that nothing was written, so the disk is checked too, in
    // the data folder and in its parent, where a name with ".." could have led.
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "x"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

TEST_F(DeviceTest, AnImageComesBackWithItsNameAndPixels) {
    Texture2D flag(2, 1, "FR");
    Image& img = flag.mutableImage();
    // Two pixels of four bytes: opaque red and half-transparent blue. The alpha of 128 shows
    // whether partial transparency and the colour under it survive saving and loading unchanged.
    const uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::copy(std::begin(pixels), std::end(pixels), img.rgba.begin());
    ASSERT_TRUE(StreamingAssets::SaveImage("Flags", flag));

    auto back = StreamingAssets::LoadImage("Flags", "FR");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "FR");
    EXPECT_EQ(back->width(), 2);
    EXPECT_EQ(back->image().rgba, img.rgba);

    EXPECT_EQ(StreamingAssets::LoadImage("Flags", "DE"), nullptr);
    // The file exists but holds no image, so loading has to fail at decoding and return null, the
    // same result as for a missing file.
    StreamingAssets::SaveDatas("Flags", "Broken", "<html>not a picture</html>");
    EXPECT_EQ(StreamingAssets::LoadImage("Flags", "Broken"), nullptr);
}

TEST_F(DeviceTest, VibrationFollowsThePlayersSetting) {
    // Nothing has been stored yet, so this also shows that vibration is on by default.
    Vibration::Vibrate(100);
    EXPECT_EQ(services->Vibration().Count(), 1);
    EXPECT_EQ(services->Vibration().LastMilliseconds(), 100);
    GameDatas::SetIsVibration(false);
    Vibration::Vibrate(100);
    // The count stays at 1: with the setting off, the second request did not reach the service.
    EXPECT_EQ(services->Vibration().Count(), 1);
}

TEST_F(DeviceTest, TheStorePageCarriesTheApplicationId) {
    Resources::SetContentRoot(GAME_CONTENT_DIR);
    const std::string game = Link::linkGame();
    // Eight characters are the length of the expected scheme prefix.
    EXPECT_EQ(game.substr(0, 8), "https://");
    EXPECT_NE(game.find("/store/apps/details?id=" + platform::AppInfo::Id(services->Settings())), std::string::npos);
    EXPECT_NE(Link::linkPrivacy().find("privacypolicy.txt"), std::string::npos);
    EXPECT_TRUE(Link::Open(game));
    // The service records what it was asked to open, so this proves one request with the link
    // unchanged.
    EXPECT_EQ(services->Urls().Opened(), std::vector<std::string>{game});
}

// A plain TEST, so the fixture binds nothing here; tests that ran earlier in the same process have
// unbound their services in TearDown.
TEST(DeviceUnbound, EveryHelperDoesNothingWithoutServices) {
    Runtime rt;
    // Vibrate returns nothing to compare, so the check is simply that the call comes back.
    Vibration::Vibrate(100);
    EXPECT_FALSE(StreamingAssets::SaveDatas("Flags", "VN", "x"));
    EXPECT_EQ(StreamingAssets::LoadDatas("Flags", "VN"), std::nullopt);
    EXPECT_EQ(StreamingAssets::LoadImage("Flags", "VN"), nullptr);
    EXPECT_TRUE(StreamingAssets::streamingAssetPath().empty());
    EXPECT_FALSE(Link::Open("https://www.example.com"));
}

}  // namespace
