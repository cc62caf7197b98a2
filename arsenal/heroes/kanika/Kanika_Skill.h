#pragma once
// Kanika's skill: the skill animation plays, and at its event the ring of laser balls comes out
// for the skill's duration, while the basic lasers hold their fire. "isHide" tells the ring's
// animator to put it away again.
#include <string>

#include "battle/hero/Hero_Skill.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class Kanika_Skill : public Hero_Skill {
public:
    struct Def {
        engine::GameObject* parentLaserSkill = nullptr;
        engine::Animator* animator = nullptr;
        std::string stateAction = "skill";
    };
    void Apply(const Def& def) {
        parentLaserSkill = def.parentLaserSkill;
        animator = def.animator;
        stateAction = def.stateAction;
    }

    engine::Ref<engine::GameObject> parentLaserSkill;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    std::string stateAction;

    // The hero's current skill duration.
    float timeAction() const;

    void Action() override;
    void ActionSkill();
    void Fire();
    void OnObjectDestroyed() override;
    void Awake() override;

private:
    static engine::Routine IESkill(Kanika_Skill* self);
};
