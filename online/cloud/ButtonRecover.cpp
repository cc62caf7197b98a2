/*
 * Shows a recovery button at stage 1 once the cloud reports a backup, and restores that backup
 * when pressed, loading the menu scene on success.
 */
#include "online/cloud/ButtonRecover.h"

#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/state/GameDatas.h"
#include "core/ui/GameNotice.h"
#include "engine/object/GameObject.h"
#include "online/cloud/GameCloud.h"

void ButtonRecover::Awake() {
    gameObject().SetActive(false);
    // A player past the first stage has progress of their own to lose.
    if (GameDatas::StageCurrent() != 1) return;
    engine::Ref<ButtonRecover> self(*this);
    // The request runs on the database client's object, so hiding this one does not stop it; the
    // Ref covers a button destroyed meanwhile.
    GameCloud::GetLastBackup([self](engine::DateTime when) {
        if (ButtonRecover* button = self.Get(); button && when.Ticks() != 0) button->gameObject().SetActive(true);
    }, Online());
}

void ButtonRecover::Recover() {
    OnlineContext* c = &Online();
    c->ShowProcess(true);
    GameCloud::Recover([c](bool ok) {
        c->ShowProcess(false);
        if (ok) return LoadingManager::LoadScene("GameMenu");
        GameNotice::PushNotice(language::LanguageManager::GetText("notice_recoverFail"));
    }, *c);
}
