/*
 * Leaves the title scene once per press guard: with a stored count of 0 it loads play and stores
 * 1, and the next time it loads the menu and stores 2.
 */
#include "core/startup/GameStart_Controller.h"

#include "core/loading/LoadingManager.h"
#include "core/state/GameDatas.h"

void GameStart_Controller::Continue() {
    if (pressed_) return;
    pressed_ = true;
    const int opened = GameDatas::numberOpenGame();
    LoadingManager::LoadScene(opened <= 0 ? "GamePlay" : "GameMenu");
    GameDatas::SetNumberOpenGame(opened + 1);
}
