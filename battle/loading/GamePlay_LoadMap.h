#pragma once
// Makes the chosen stage's map when the play scene starts.
#include "engine/object/Behaviour.h"

class GamePlay_LoadMap : public engine::Behaviour {
public:
    void Awake() override;
};
