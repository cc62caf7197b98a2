// The profile board's backup panel, the gift-code board and the recover offer as a player meets
// them in the menu, here on a device without the internet.
#include "../support/MenuFixture.h"

#include "core/ui/PopupConfirm.h"
#include "core/ui/Popup_UIs.h"
#include "engine/ui/Text.h"

namespace menutest {
namespace {

class CloudBoardsTest : public MenuFixture {
protected:
    // A missing or hidden popup reads as an empty string, so a test that expects a notice fails on
    // the comparison and does not crash on a null pointer.
    std::string Notice() {
        engine::GameObject* notice = Popup_UIs::Find("NoticePopup");
        if (!notice || !notice->activeSelf()) return {};
        return notice->GetComponentInChildren<engine::Text>()->text();
    }
    // The assertion leaves only this helper: if the popup is not up, the failure is recorded and
    // the calling test carries on. OK is called on the component directly, without a tap.
    void ConfirmOk() {
        engine::GameObject* confirm = Popup_UIs::Find("ConfirmPopup");
        ASSERT_TRUE(confirm && confirm->activeSelf());
        confirm->GetComponent<PopupConfirm>()->OnOk();
        rt.Step(2);
    }
};

TEST_F(CloudBoardsTest, OfflineABackupAndARecoveryFailAndSayWhy) {
    GameDatas::SetStageCurrent(2);
    GameDatas::SetGold(40);
    OpenMenu();
    Tap("Canvas/MenuBar/ButtonHome");
    EXPECT_FALSE(Shown("Canvas/Tabs/TabHome/ButtonRecover")) << "offline there is no backup to offer";
    Tap("Canvas/Header/ButtonProfile");
    ASSERT_TRUE(Shown("Canvas/Boards/BoardProfile/Panel/BackupPanel"));
    EXPECT_EQ(Text("Canvas/Boards/BoardProfile/Panel/BackupPanel/Date"), Say("last_backup") + ": Unknown");
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the id itself open.
    EXPECT_EQ(Text("Canvas/Boards/BoardProfile/Panel/BackupPanel/Id").rfind("ID: ", 0), 0u);

    Tap("Canvas/Boards/BoardProfile/Panel/BackupPanel/ButtonBackup");
    ConfirmOk();
    EXPECT_EQ(Notice(), Say("notice_backupFail"));
    EXPECT_EQ(Text("Canvas/Boards/BoardProfile/Panel/BackupPanel/Date"), Say("last_backup") + ": Unknown");
    // Hides the backup's notice, so the text read after the recovery must come from a notice shown
    // anew; if none appeared, Notice() would return an empty string.
    Popup_UIs::Find("NoticePopup")->SetActive(false);

    Tap("Canvas/Boards/BoardProfile/Panel/BackupPanel/ButtonRecover");
    ConfirmOk();
    EXPECT_EQ(Notice(), Say("notice_recoverFail"));
    // The failed recovery must leave the stored 40 gold as it was and must not leave the menu
    // scene.
    EXPECT_EQ(GameDatas::Gold(), 40);
    EXPECT_EQ(ActiveScene(), "GameMenu");
}

TEST_F(CloudBoardsTest, TheGiftCodeBoardTakesATypedCode) {
    OpenMenu();
    Tap("Canvas/MenuBar/ButtonHome");
    Tap("Canvas/Tabs/TabHome/ButtonGiftCode");
    ASSERT_TRUE(Shown("Canvas/Boards/BoardGiftCode/Panel/InputField"));
    const engine::ui::DriveOutcome typed = engine::ui::Type("Canvas/Boards/BoardGiftCode/Panel/InputField", "WELCOME");
    // Asserted before the claim, so the notice below is known to answer a claim made with the code
    // in the field.
    ASSERT_TRUE(typed.ok) << typed.message;
    Tap("Canvas/Boards/BoardGiftCode/Panel/ButtonClaim");
    EXPECT_EQ(Notice(), "No internet connection!");
    // The test grants no gems, so 0 means the refused claim paid nothing.
    EXPECT_EQ(GameDatas::Gem(), 0);
}

}  // namespace
}  // namespace menutest
