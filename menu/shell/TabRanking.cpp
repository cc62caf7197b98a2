/*
 * Opens the arena board once the current stage reaches the unlock stage, and otherwise pushes a
 * notice with that stage's number.
 */
#include "menu/shell/TabRanking.h"

#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameNotice.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

void TabRanking::OpenArena() {
    if (GameDatas::StageCurrent() >= GameDatas::stageActivateArena) {
        // Without a board host only the log tells; the player gets no notice.
        if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->OpenBoard("BoardArena");
        else engine::LogWarning("TabRanking: no board host in this scene");
        return;
    }
    GameNotice::PushNotice(engine::Format(language::LanguageManager::GetText("notice_requireUnlockArena"),
                                          GameDatas::stageActivateArena));
}

void TabRanking::OpenTournament() { GameNotice::PushNoticeCommingSoon(); }
