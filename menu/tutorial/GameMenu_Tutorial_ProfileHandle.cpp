/*
 * Points the player to the profile board and, with a connection, on to the backup button. IEBackup
 * awaits the hints in turn; the second is over as soon as ConfirmPopup is open, so the player's
 * answer there is not waited for.
 */
#include "menu/tutorial/GameMenu_Tutorial_ProfileHandle.h"

#include "core/ui/Popup_UIs.h"
#include "online/user/ServiceManager.h"

engine::Coroutine GameMenu_Tutorial_ProfileHandle::Backup() { return StartCoroutine(IEBackup()); }

engine::Routine GameMenu_Tutorial_ProfileHandle::IEBackup() {
    if (engine::GameObject* profile = buttonProfile.Get()) {
        const engine::Ref<engine::GameObject> description =
            OpenDescription(profile->transform().position() + engine::Vector3(1, -4, 0), "notice_backup_tutorial");
        co_await HintButton(*profile, [] { return IsBoardOpen("BoardProfile"); });
        LowerDescription(description);
    }
    // Offline the backup could only fail: the step ends at the board.
    if (!ServiceManager::IsOnline()) co_return;
    if (engine::GameObject* backup = buttonBackup.Get()) {
        co_await HintButton(*backup, [] { return Popup_UIs::IsPopupOpening("ConfirmPopup"); });
    }
}
