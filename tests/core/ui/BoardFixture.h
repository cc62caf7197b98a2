/*
 * Builds a complete small UI in code, so that board and popup tests can open, click and count.
 * SetUp first installs the shared services, namely the preference store, the texts and the scene
 * registry, then loads the scene, whose callback runs Build, and steps once. TearDown takes the
 * services back out, since they are static and would reach the next test. The recording classes
 * note which hooks ran, and tests read them through BoardOf and InitJournal.
 */
#pragma once
// A scene with a canvas, a board host with boards A, B and "BoardShop", and a popup host with the
// standard popups, wired as a scene would wire them; the preference store is in memory and the
// texts come from a small table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/state/SavePrefs.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Description.h"
#include "core/ui/GameLayout.h"
#include "core/ui/IBoard.h"
#include "core/ui/IPopup.h"
#include "core/ui/IShopBoard.h"
#include "core/ui/PopupConfirm.h"
#include "core/ui/PopupNotice.h"
#include "core/ui/Popup_UIs.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/prefs/Preferences.h"

namespace coretest {

using namespace engine;

// Counts the hooks instead of acting on them, so a test can tell a board that was begun again from
// one that merely stayed open.
class CountingBoard : public Behaviour, public IBoard {
public:
    int begins = 0;
    int closes = 0;
    void OnBegin() override { ++begins; }
    void OnClose() override { ++closes; }
};

// Being a CountingBoard as well, it can be counted like the others; moves keeps the jumps in call
// order.
class FakeShop : public CountingBoard, public IShopBoard {
public:
    std::vector<std::string> moves;
    void GotoGem() override { moves.push_back("gem"); }
    void GotoGold() override { moves.push_back("gold"); }
};

// A function-local static lets recorders built inside the scene write without a link to the
// fixture. It outlives a test, so SetUp empties it.
inline std::vector<std::string>& InitJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Adds its object's name on each call, so the journal shows both the order and any repeated
// set-up.
class InitRecorder : public Behaviour, public IPopup {
public:
    void InitPopup() override { InitJournal().push_back(gameObject().name); }
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        language::LanguageAssets texts;
        texts.languageDefault = "English";
        texts.textAssets = {{"Test",
                             "Key\tEnglish\n"
                             "coming_soon_describe\tSoon\n"
                             "notice_confirmWatchAds\tWatch?\n"
                             "notice_notEnoughGold\tNeed {0}\n"
                             "notice_notEnoughGem\tNeed {0}\n"
                             "notice_notEnoughAncientCoin\tNeed {0}\n"}};
        Resources::Add("LanguageAssets", std::move(texts));
        // Reload has to follow Add, or the manager would go on with the texts it had.
        language::LanguageManager::Reload();
        // Emptied before the scene loads, because the load or the first step fills it.
        InitJournal().clear();
        SceneRegistry::Register("Boards", [this](Scene&) { Build(); });
        rt.LoadSceneNow("Boards");
        rt.Step();
    }
    void TearDown() override {
        SceneRegistry::Clear();
        // The store was given as a raw pointer into prefs, so it is detached before the fixture
        // frees it.
        SavePrefs::SetStore(nullptr);
        language::LanguageManager::Reload();
        EventDispatcher::Clear();
    }

    static GameObject& Rect(const char* name, GameObject& parent, bool active = true) {
        return GameObject::Create(name, {.parent = &parent.transform(), .active = active, .rect = true});
    }
    static Text& Label(GameObject& parent) { return Rect("Text", parent).AddComponent<Text>(); }
    // The size and the image give a simulated click an area to hit. The cast to RectTransform
    // relies on Rect creating the object with rect set.
    static Button& MakeButton(const char* name, GameObject& parent) {
        GameObject& o = Rect(name, parent);
        static_cast<RectTransform&>(o.transform()).sizeDelta = {200, 100};
        o.AddComponent<ui::Image>();
        return o.AddComponent<Button>();
    }

    void Build() {
        GameObject& canvas = GameObject::Create("Canvas", {.rect = true});
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        canvas.AddComponent<GraphicRaycaster>();

        GameObject& boards = Rect("Boards", canvas);
        for (const char* name : {"BoardA", "BoardB"}) Rect(name, boards, false).AddComponent<CountingBoard>();
        Rect("BoardShop", boards, false).AddComponent<FakeShop>();
        Rect("Decoration", boards);  // no board hooks: not a board
        // The host goes on last, when its child boards are already there to be found. The same
        // order is kept for Popup_UIs below.
        boards.AddComponent<Board_UIs>();

        GameObject& popups = Rect("Popups", canvas);
        GameObject& confirm = Rect("ConfirmPopup", popups, false);
        auto& c = confirm.AddComponent<PopupConfirm>();
        c.describeText = &Label(confirm);
        MakeButton("ButtonOk", confirm).onClick.AddListener(c, [&c] { c.OnOk(); });
        MakeButton("ButtonCancel", confirm).onClick.AddListener(c, [&c] { c.OnCancel(); });

        GameObject& notice = Rect("NoticePopup", popups, false);
        auto& n = notice.AddComponent<PopupNotice>();
        n.describeText = &Label(notice);
        // Closing only hides the object and tells no host, so the host's open check has to follow
        // the object's active state.
        MakeButton("ButtonClose", notice).onClick.AddListener(notice, [&notice] { notice.SetActive(false); });

        GameObject& description = Rect("Description", popups, false);
        auto& d = description.AddComponent<Description>();
        GameObject& bubble = Rect("Bubble", description);
        d.board = &bubble.transform();
        d.describeText = &Label(bubble);
        d.textNotice = &Rect("Hint", bubble);
        d.timeDelay = 1.0f;

        // Parts below a popup, shown and hidden, to follow the set-up order.
        GameObject& parts = Rect("Parts", popups, false);
        parts.AddComponent<InitRecorder>();
        GameObject& first = Rect("First", parts);
        first.AddComponent<InitRecorder>();
        // Hidden under a shown parent, so a set-up that skips inactive objects would miss it.
        Rect("Inner", first, false).AddComponent<InitRecorder>();
        Rect("Second", parts).AddComponent<InitRecorder>();
        popups.AddComponent<Popup_UIs>();

        GameObject& layout = GameObject::Create("Layout");
        auto& l = layout.AddComponent<GameLayout>();
        l.process = &GameObject::Create("Busy", {.parent = &layout.transform(), .active = false});
    }

    // The name must be one of the boards Build makes, since GetBoard gives null for others.
    static CountingBoard& BoardOf(const char* name) {
        return *Board_UIs::Instance->GetBoard(name)->GetComponent<CountingBoard>();
    }

    Runtime rt;
    std::unique_ptr<platform::Preferences> prefs;
};

}  // namespace coretest
