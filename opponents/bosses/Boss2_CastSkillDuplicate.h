#pragma once
// Boss 2's clone: once, when its health bar falls to half, a copy of the stage's first boss comes
// into play where it stands, as a boss of the current wave that drops as the stage's last. A clone
// wears black smoke and never calls a clone of its own.
#include <string>

#include "battle/damage/Blood.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Boss2_CastSkillDuplicate : public engine::Behaviour {
public:
    // The base health of a clone's next life.
    static constexpr float kCloneHealthy = 5000.0f;

    std::string stateCastSkill;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Blood> _blood;
    // Once per object, never cleared: a pooled boss 2 handed out again does not clone again.
    bool _skillWasCast = false;
    bool isClone = false;
    engine::Ref<engine::GameObject> blackSmoke;
    engine::TemplateRef bossDuplicate;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CastSkill();
};
