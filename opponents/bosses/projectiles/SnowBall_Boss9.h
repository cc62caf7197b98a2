#pragma once
// The ninth boss's snowball grows as it rolls and rumbles once a second while it flies.
#include "engine/object/Behaviour.h"
#include "engine/sequence/Routine.h"

class SnowBall_Boss9 : public engine::Behaviour {
public:
    static constexpr float kGrowth = 0.003f;

    void OnEnable() override;

    engine::Routine UpSize();
    engine::Routine Sound();
};
