/*
 * Fills the panel with the date of the last cloud backup and the player id, and runs a backup or a
 * recovery once the player confirms. Setup writes placeholders that the cloud's answer then
 * replaces, and a successful Backup calls Setup again to read the new date. Backup and Recover
 * switch the busy overlay on before the request and off in its answer.
 */
#include "online/cloud/BackupTable.h"

#include "core/helpers/GameExtension.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/ui/GameNotice.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "online/cloud/GameCloud.h"

#include <cstdio>

using language::LanguageManager;

namespace {

const engine::Color kDateColor(1.0f, 0.92156863f, 0.015686275f, 1.0f);

}  // namespace

std::string BackupTable::DateLabel(engine::DateTime date) {
    const engine::DateTime local = date.ToLocalTime();
    char text[32];
    // With a four-digit year the text is 19 characters, as in "2024-03-05 07:08:09", so it fits
    // the 32 bytes with its ending zero.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                  local.Hour(), local.Minute(), local.Second());
    return GameExtension::ToColor(std::string(text), kDateColor);
}

void BackupTable::Setup() {
    const std::string title = LanguageManager::GetText("last_backup");
    if (engine::Text* date = dateText.Get()) date->SetText(engine::Format("{0}: {1}", title, "Unknown"));
    if (engine::Text* label = idText.Get()) label->SetText("ID:");
    engine::Ref<BackupTable> self(*this);
    OnlineContext* c = &Online();
    GameCloud::GetLastBackup([self, c, title](engine::DateTime when) {
        // The panel may be destroyed while the request runs; the Ref is then empty and the answer
        // is dropped.
        BackupTable* table = self.Get();
        if (!table) return;
        // Zero ticks means no date was read: "Unknown" stays, while the id is still filled in.
        if (when.Ticks() != 0)
            if (engine::Text* date = table->dateText.Get()) date->SetText(engine::Format("{0}: {1}", title, DateLabel(when)));
        if (engine::Text* label = table->idText.Get()) label->SetText(engine::Format("ID: {0}", c->PlayerId()));
    }, *c);
}

void BackupTable::Backup() {
    engine::Ref<BackupTable> self(*this);
    OnlineContext* c = &Online();
    GameNotice::PushConfirm(LanguageManager::GetText("notice_confirmBackup"), [self, c] {
        // Switched on before the request because Backup answers false inside the call when the
        // cloud cannot be used; the other order would leave the overlay on.
        c->ShowProcess(true);
        GameCloud::Backup([self, c](bool ok) {
            c->ShowProcess(false);
            if (!ok) return GameNotice::PushNotice(LanguageManager::GetText("notice_backupFail"));
            GameNotice::PushNotice(LanguageManager::GetText("notice_backupSuccess"));
            if (BackupTable* table = self.Get()) table->Setup();
        }, *c);
    }, nullptr);
}

void BackupTable::Recover() {
    OnlineContext* c = &Online();
    GameNotice::PushConfirm(LanguageManager::GetText("notice_confirmRecover"), [c] {
        c->ShowProcess(true);
        GameCloud::Recover([c](bool ok) {
            c->ShowProcess(false);
            if (ok) return LoadingManager::Reload();
            GameNotice::PushNotice(LanguageManager::GetText("notice_recoverFail"));
        }, *c);
    }, nullptr);
}
