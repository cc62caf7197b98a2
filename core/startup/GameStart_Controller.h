#pragma once
// The title scene's continue button. The very first time in, the player is taken into play;
// every later time, to the menu. A second press while the doors close does nothing, so the open
// count rises once per leaving.
#include "engine/object/Behaviour.h"

class GameStart_Controller : public engine::Behaviour {
public:
    void Continue();

private:
    bool pressed_ = false;
};
