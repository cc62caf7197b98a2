#pragma once
// Fiden's breath: while something is within reach of the hero, a flame that hits everything in
// its area five times, 0.2 s apart. The fidenAttack talent makes the area bigger, and the meteor
// rain makes the breath come ten times as often.
#include <cstdint>
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Collider_FindTarget;
class FidenAttackDatabase;
class Fiden_FindTarget;
class Fiden_Skill;

class Fiden_Attack : public Weapon_Attack {
public:
    struct Def {
        std::string stateAttack = "attack";
        engine::GameObject* fire = nullptr;
        engine::GameObject* fireObject = nullptr;
        Collider_FindTarget* findTargets = nullptr;
        std::uint32_t layerTarget = 0;
        Fiden_FindTarget* findTarget = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def);

    static constexpr float kFlameTime = 0.8f;
    static constexpr float kFlameTick = 0.2f;
    static constexpr float kSkillRhythm = 0.1f;
    static constexpr float kReach = 5.0f;

    std::string stateAttack;
    engine::Ref<engine::GameObject> fire;
    engine::Ref<engine::GameObject> fireObject;
    engine::Ref<Collider_FindTarget> findTargets;
    std::uint32_t layerTarget = 0;
    engine::Ref<Fiden_FindTarget> findTarget;
    engine::Ref<Fiden_Skill> skill;
    const FidenAttackDatabase* database = nullptr;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::GameObject> target;
    float sizeBurn = 1.0f;

    bool active() const override { return true; }
    float timeAttack() const override;
    float timeLife() const override;
    void Attack() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    static engine::Routine IEFlame(Fiden_Attack* self);
};
