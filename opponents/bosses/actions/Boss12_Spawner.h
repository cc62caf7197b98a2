#pragma once
// Boss 12's ring of summoning marks, 2 units out; it turns to the hero while its attack plays.
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/actions/BossRingSpawner.h"

class Boss12_Spawner : public BossRingSpawner {
public:
    Boss12_Spawner() : BossRingSpawner(2.0f) {}

    engine::Ref<engine::Transform> body;
    bool action = false;

    float Action() override;
    void Update() override;

private:
    engine::Routine IEAction();
};
