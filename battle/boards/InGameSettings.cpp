/*
 * Loads the stored choices into the toggles, then listens for changes and writes each straight
 * back to GameDatas. The order matters: the first values are set silently and before any listener
 * exists, so opening the board stores nothing.
 */
#include "battle/boards/InGameSettings.h"

#include "battle/stage/GamePlay_Controller.h"
#include "engine/ui/ToggleGroup.h"
#include "core/state/GameDatas.h"

void InGameSettings::Start() {
    const bool anchorLeft = GameDatas::uiGamePlayAnchorLeft();
    if (engine::Toggle* t = left.Get()) t->SetIsOnWithoutNotify(anchorLeft);
    // Both sides come from one stored flag, so exactly one starts switched on.
    if (engine::Toggle* t = right.Get()) t->SetIsOnWithoutNotify(!anchorLeft);
    if (engine::Toggle* t = vibration.Get()) t->SetIsOnWithoutNotify(GameDatas::IsVibration());
    if (engine::Toggle* t = voice.Get()) t->SetIsOnWithoutNotify(GameDatas::IsVoice());

    // Turning a side off says nothing about where the controls go; only turning one on does.
    if (engine::Toggle* t = left.Get()) {
        t->onValueChanged.AddListener(*this, [](bool on) {
            if (on) GameDatas::SetUiGamePlayAnchorLeft(true);
        });
    }
    if (engine::Toggle* t = right.Get()) {
        t->onValueChanged.AddListener(*this, [](bool on) {
            if (on) GameDatas::SetUiGamePlayAnchorLeft(false);
        });
    }
    if (engine::Toggle* t = vibration.Get()) {
        t->onValueChanged.AddListener(*this, [](bool on) { GameDatas::SetIsVibration(on); });
    }
    if (engine::Toggle* t = voice.Get()) {
        t->onValueChanged.AddListener(*this, [](bool on) { GameDatas::SetIsVoice(on); });
    }
}

void InGameSettings::Close() {
    // The board closes under its object's own name, so that name must be the one the controller
    // knows it by.
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->CloseBoard(gameObject().name);
}
