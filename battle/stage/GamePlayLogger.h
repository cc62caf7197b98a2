#pragma once
// Tells analytics how far into a normal stage the player gets, minute by minute of play: minute 1
// on the stage's first frame, minute 2 after 60 s, and so on. Paused play does not count.
#include "engine/object/Behaviour.h"

class GamePlayLogger : public engine::Behaviour {
public:
    void Start() override;

private:
    static engine::Routine IELog();
};
