#pragma once
// The link drawn from one step of the video chain to the next, lit once the step is watched.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Line;

class AdsRewardNode : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> normalObj;
    engine::Ref<Line> line;
    // The next step's node; empty on the last.
    engine::Ref<engine::Transform> next;

    // -1 watched, 0 to watch now, 1 locked.
    void Setup(int state);
};
