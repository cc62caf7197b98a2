#pragma once
// Farious's skill: he raises his bow (the skill animation); at its event a gate opens where he
// stands and shoots the enemy nearest to it until the skill's cast time has run out, while he
// holds his own arrows. The gate held from the previous cast is switched on before the next is
// taken from the pool, which as a rule hands out that same gate again.
#include <string>

#include "battle/hero/Hero_Skill.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Farious_Skill : public Hero_Skill {
public:
    struct Def {
        std::string stateUp = "skill";
        engine::TemplateRef portalGateBabilon{};
        engine::GameObject* portalOpen = nullptr;
    };
    void Apply(const Def& def) {
        stateUp = def.stateUp;
        portalGateBabilon = def.portalGateBabilon;
        portalOpen = def.portalOpen;
    }

    std::string stateUp;
    engine::TemplateRef portalGateBabilon{};
    engine::Ref<engine::GameObject> portalOpen;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    // The hero's current cast time.
    float timeAction() const;

    void Action() override;
    bool IsSkilling() const override { return Hero_Skill::IsSkilling(); }
    void SetIsSkilling(bool value) override { Hero_Skill::SetIsSkilling(value); }
    void OnObjectDestroyed() override;
    void Start() override;

private:
    void OpenGate();
    static engine::Routine IEAction(Farious_Skill* self);
};
