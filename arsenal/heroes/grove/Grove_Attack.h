#pragma once
// Grove's strike: at his rhythm, with or without an enemy near, spikes burst from the ground
// around him on the strike animation's event. The groveAttack talent makes the burst larger and
// stronger.
#include <cstdint>
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/damage/Base_FindTarget.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class GroveAttackDatabase;

// Grove's search around the hero in play. It is given its radius, but his strike does not wait
// for a target.
class Grove_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 4.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};

class Grove_Attack : public Weapon_Attack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef groundSource{};
        std::string stateAttack = "attack";
        Grove_FindTarget* findTarget = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        groundSource = def.groundSource;
        stateAttack = def.stateAttack;
        findTarget = def.findTarget;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kRangeTalent = 7.0f;

    std::uint32_t layerTarget = 0;
    engine::TemplateRef groundSource{};
    std::string stateAttack;
    engine::Ref<Grove_FindTarget> findTarget;
    const GroveAttackDatabase* database = nullptr;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    float rangeCheck = 4.0f;
    float size = 2.0f;
    float ratioDamage = 1.0f;

    bool active() const override { return true; }
    float timeAttack() const override;
    float timeLife() const override;
    void Attack() override;
    // The burst itself: what the animation's event calls.
    void Strike();

    void Awake() override;
    void Start() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
};
