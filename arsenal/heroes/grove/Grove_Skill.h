#pragma once
// Grove's skill: a cast animation, then on its event thorn vines cover the ground around him for
// the skill's duration and hurt everything on them every 0.1 s; while the vines grow he takes no
// damage (the cast before them does not protect him).
#include <cstdint>
#include <string>

#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IObjectDestroyed.h"
#include "battle/hero/Hero_Skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

namespace engine {
class SkeletonAnimator;
}

class ThornVines : public engine::Behaviour, public IObjectDestroyed {
public:
    struct Def {
        std::uint32_t layerTargets = 0;
        Collider_FindTarget* findTargets = nullptr;
    };
    void Apply(const Def& def) {
        layerTargets = def.layerTargets;
        findTargets = def.findTargets;
    }

    static constexpr float kTick = 0.1f;

    std::uint32_t layerTargets = 0;
    engine::Ref<Collider_FindTarget> findTargets;
    Damager damager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDestroyed() override;

private:
    static engine::Routine IEHurt(ThornVines* self);
};

class Grove_Skill : public Hero_Skill {
public:
    struct Def {
        std::string stateAction = "skill";
        engine::GameObject* thornVineObj = nullptr;
    };
    void Apply(const Def& def) {
        stateAction = def.stateAction;
        thornVineObj = def.thornVineObj;
    }

    std::string stateAction;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::GameObject> thornVineObj;

    // The hero's current skill duration.
    float timeAction() const;
    // The skill's packet times the hero's vine ratio.
    Damager damager() override;
    void Action() override;
    void OnObjectDestroyed() override;
    void Awake() override;

private:
    static engine::Routine IEVines(Grove_Skill* self);
};
