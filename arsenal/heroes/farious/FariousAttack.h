#pragma once
// Farious's bow: the arm turns toward the enemy nearest to the hero and, once it faces it within
// 10 degrees, a shot animation aimed level, up or down plays; its event looses the arrows, the
// first along the arm, the others spread a little to the sides. The aim is then held for 0.4 s.
// The furiousAttack talent adds arrows, and its last level shortens the reload. Farious does
// not shoot while his gate is open, but reaches farther then.
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class FariousAttackDatabase;
class Farious_FindTarget;
class Farious_Skill;

class FariousAttack : public Weapon_Attack {
public:
    struct Def {
        engine::GameObject* body = nullptr;
        engine::GameObject* bodyHero = nullptr;
        engine::TemplateRef arrowSource{};
        std::string stateAttack = "attack";
        std::string stateAttackUp = "attackUp";
        std::string stateAttackDown = "attackDown";
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        body = def.body;
        bodyHero = def.bodyHero;
        arrowSource = def.arrowSource;
        stateAttack = def.stateAttack;
        stateAttackUp = def.stateAttackUp;
        stateAttackDown = def.stateAttackDown;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kRhythm = 0.9f;
    static constexpr float kRhythmMax = 0.65f;
    static constexpr float kRange = 8.0f;
    static constexpr float kSkillRange = 15.0f;
    static constexpr float kPacket = 3.0f;
    static constexpr float kHold = 0.4f;
    static constexpr float kTurn = 10.0f;

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> bodyHero;
    engine::TemplateRef arrowSource{};
    std::string stateAttack, stateAttackUp, stateAttackDown;
    engine::Ref<Farious_FindTarget> findTarget;
    engine::Ref<Farious_Skill> skill;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    const FariousAttackDatabase* database = nullptr;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 pointAttack{};
    bool lookTarget = false;
    int isUp = 0;
    bool action = false;
    int countBullet = 1;
    bool maxLevel = false;

    float timeAttack() const override { return timeAttackMultiply * (maxLevel ? kRhythmMax : kRhythm); }
    float range() const;
    bool active() const override { return true; }
    Damager damager() override;
    void OnObjectInited() override;
    void Attack() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    void Shoot();
    static engine::Routine IEHold(FariousAttack* self);
    engine::Coroutine hold_;
};
