#pragma once
// Runs while the enemy's mover moves and stands idle otherwise, so a frozen, casting or stopped
// enemy does not run on the spot.
#include <string>

#include "battle/movement/CharacterPointerMovement.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class EnemyAnimate : public engine::Behaviour {
public:
    struct Def {
        std::string stateRun;
        std::string stateIdle;
    };
    void Apply(const Def& def) {
        stateRun = def.stateRun;
        stateIdle = def.stateIdle;
    }

    std::string stateRun;
    std::string stateIdle;
    engine::Ref<CharacterPointerMovement> movement;
    engine::Ref<engine::SkeletonAnimator> skeleton;

    void Awake() override;
    void Update() override;
};
