#pragma once
// Woodie's skill: he raises his gun (the opening animation, on a track of its own), then for the
// hero's cast time his gun plays its looping skill animation, whose event starts the rapid volley
// (see Woodie_Attack). The skill itself never stops the volley: the next ordinary attack does.
#include <string>

#include "battle/hero/CharacterAnimState.h"
#include "battle/hero/Hero_Skill.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"


class Woodie_Skill : public Hero_Skill {
public:
    struct Def {
        std::string stateUp = "skill";
    };
    void Apply(const Def& def) { stateUp = def.stateUp; }

    std::string stateUp;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<CharacterAnimState> characterAnimState;

    // The hero's current cast time.
    float timeAction() const;

    void Action() override;
    bool IsSkilling() const override { return Hero_Skill::IsSkilling(); }
    void SetIsSkilling(bool value) override { Hero_Skill::SetIsSkilling(value); }
    void OnObjectDestroyed() override;
    void Awake() override;

private:
    static engine::Routine IEAction(Woodie_Skill* self);
};
