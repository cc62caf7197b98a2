#pragma once
// A player's device for the cloud backup and the gift-code board: the player state in memory
// (StateFixture), one simulated device on either database backend, and a scene with the notice
// and confirmation popups and the busy overlay, wired as the menu wires them. The scene names
// "GameMenu" and "OnlineWorld" count their loads, so a test sees a reload or a scene change.
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/support/StateFixture.h"
#include "core/ui/PopupConfirm.h"
#include "core/ui/PopupNotice.h"
#include "core/ui/Popup_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/text/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "online/support/OnlineWorld.h"

#include <map>
#include <string>

namespace onlinetest {

class CloudScene : public statetest::StateFixture, public ::testing::WithParamInterface<Backend> {
protected:
    CloudScene() : world(GetParam()), me(world.AddDevice(PlayerId(1))) {
        engine::WallClock::SetCurrent(&clock);
        clock.Set(engine::DateTime(2026, 3, 1, 9, 30, 0, engine::DateTimeKind::Utc));
        language::LanguageAssets texts;
        texts.languageDefault = "English";
        texts.textAssets = {{"Test",
                             "Key\tEnglish\n"
                             "last_backup\tLast backup\n"
                             "notice_confirmBackup\tBack up?\n"
                             "notice_backupSuccess\tBacked up\n"
                             "notice_backupFail\tBackup failed\n"
                             "notice_confirmRecover\tRecover?\n"
                             "notice_recoverFail\tRecovery failed\n"}};
        engine::Resources::Add("LanguageAssets", std::move(texts));
        language::LanguageManager::Reload();
        for (const char* scene : {"GameMenu", "OnlineWorld"})
            engine::SceneRegistry::Register(scene, [this, scene](engine::Scene&) { ++loads[scene]; });
        BuildPopups();
    }
    ~CloudScene() override {
        engine::WallClock::SetCurrent(nullptr);
        language::LanguageManager::Reload();
    }

    static engine::GameObject& Rect(const char* name, engine::GameObject& parent, bool active = true) {
        return engine::GameObject::Create(name, {.parent = &parent.transform(), .active = active, .rect = true});
    }
    void BuildPopups() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas", {.rect = true});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& popups = Rect("Popups", canvas);
        engine::GameObject& notice = Rect("NoticePopup", popups, false);
        notice.AddComponent<PopupNotice>().describeText = &Rect("Text", notice).AddComponent<engine::Text>();
        engine::GameObject& confirm = Rect("ConfirmPopup", popups, false);
        confirm.AddComponent<PopupConfirm>().describeText = &Rect("Text", confirm).AddComponent<engine::Text>();
        popups.AddComponent<Popup_UIs>();
        ui = &canvas;
    }

    // The notice on show, emptied so the next one is seen; empty when none shows.
    std::string TakeNotice() {
        engine::GameObject* notice = Popup_UIs::Find("NoticePopup");
        if (!notice || !notice->activeSelf()) return {};
        std::string text = notice->GetComponentInChildren<engine::Text>()->text();
        notice->SetActive(false);
        return text;
    }
    // Answers the confirmation on show; false when none shows.
    bool Confirm(const std::string& expected) {
        engine::GameObject* confirm = Popup_UIs::Find("ConfirmPopup");
        if (!confirm || !confirm->activeSelf()) return false;
        EXPECT_EQ(confirm->GetComponentInChildren<engine::Text>()->text(), expected);
        confirm->GetComponent<PopupConfirm>()->OnOk();
        return true;
    }
    // Frames until the device is idle and its overlay is off.
    void Settle() {
        world.Settle();
        EXPECT_FALSE(me.overlay) << "the busy overlay stayed on";
    }

    engine::FakeWallClock clock;
    OnlineWorld world;
    Device& me;
    engine::GameObject* ui = nullptr;
    std::map<std::string, int> loads;
};

inline auto Backends() { return ::testing::Values(Backend::Embedded, Backend::Rest); }
inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) { return Name(info.param); }

}  // namespace onlinetest
