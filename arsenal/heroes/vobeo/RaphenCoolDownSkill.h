#pragma once
// The summon's time on the field: 25 s of play from its call, cut short when the hero falls.
// Then it plays its leaving and, a second of real time later, goes back to its pool, telling the
// heroes' weapons that they may call it again.
#include <string>

#include "battle/damage/IObjectDestroyed.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class RaphenCoolDownSkill : public engine::Behaviour, public IObjectDestroyed {
public:
    struct Def {
        engine::SkeletonAnimator* skeletonAnimation = nullptr;
        std::string bienMat = "leave";
    };
    void Apply(const Def& def) {
        skeletonAnimation = def.skeletonAnimation;
        bienMat = def.bienMat;
    }

    static constexpr float kLifetime = 25.0f;
    static constexpr float kLeaving = 1.0f;

    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    std::string bienMat;
    float timing = 0.0f;
    // The leaving has begun.
    bool repeat = false;

    void ShutDown() { timing = 0.0f; }
    void OnObjectDestroyed() override;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static engine::Routine IELeave(RaphenCoolDownSkill* self);
};
