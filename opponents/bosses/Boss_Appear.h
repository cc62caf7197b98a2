#pragma once
// The entrance: played once when the boss first comes on the field; a pooled boss handed out
// again comes in without it.
#include <string>

#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Boss_Appear : public engine::Behaviour {
public:
    struct Def {
        std::string stateAppear{};
        std::string sound{};
    };
    void Apply(const Def& def) {
        stateAppear = def.stateAppear;
        sound = def.sound;
    }

    std::string stateAppear;
    // Sound key.
    std::string sound;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    void Awake() override;
};
