#pragma once
// The tutorial's backup step: the profile board and, online, its backup button.
#include "menu/tutorial/GameMenu_Tutorial_Base.h"

class GameMenu_Tutorial_ProfileHandle : public GameMenu_Tutorial_Base {
public:
    engine::Ref<engine::GameObject> buttonProfile;
    // The backup button of the profile board.
    engine::Ref<engine::GameObject> buttonBackup;

    engine::Coroutine Backup();

private:
    engine::Routine IEBackup();
};
