#pragma once
// Hadad's skill: the skill animation plays, and at its event a thunder cloud comes out above the
// hero and strikes the enemies under it for the skill's duration, while his staff holds its
// fire until the animation has ended.
#include <cstdint>
#include <string>

#include "battle/hero/Hero_Skill.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

namespace engine {
class SkeletonAnimator;
}

class Hadad_Skill : public Hero_Skill {
public:
    struct Def {
        std::string stateSkill = "skill";
        engine::TemplateRef thunderCloundSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        stateSkill = def.stateSkill;
        thunderCloundSource = def.thunderCloundSource;
        layerTarget = def.layerTarget;
    }

    std::string stateSkill;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::TemplateRef thunderCloundSource{};
    std::uint32_t layerTarget = 0;

    // The hero's current skill duration: how long the cloud strikes.
    float timeAction() const;

    void Action() override;
    bool IsSkilling() const override { return Hero_Skill::IsSkilling(); }
    void SetIsSkilling(bool value) override { Hero_Skill::SetIsSkilling(value); }
    void OnObjectDestroyed() override;
    void Awake() override;

private:
    void CallCloud();
    static engine::Routine IESkill(Hadad_Skill* self);
};
