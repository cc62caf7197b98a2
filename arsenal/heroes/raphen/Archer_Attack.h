#pragma once
// What Raphen's bow and CowBoy's gun share. The body turns toward the enemy nearest to the hero
// and, once it faces it within 10 degrees, an attack plays a shot animation and 0.2 s later looses
// the shots. While the hero's skill runs the weapon reaches farther and calls the summon at its
// first attack, even with no enemy near, instead of shooting; the summon stays out until it
// leaves and says so (HeroDisableCastSkill). Each derived weapon chooses its animation and how
// many shots an attack looses.
#include <any>
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class RaphenAttackDatabase;
class Raphen_FindTarget;
class Raphen_Skill;

class Archer_Attack : public Weapon_Attack {
public:
    static constexpr float kRhythm = 0.6f;
    static constexpr float kSkillRhythm = 0.01f;
    static constexpr float kRange = 4.5f;
    static constexpr float kSkillRange = 6.0f;
    static constexpr float kPacket = 3.0f;
    static constexpr float kSkillPacket = 0.9f;
    static constexpr float kRelease = 0.2f;
    static constexpr float kTurn = 10.0f;
    // The summon lands two units to the right of the weapon and then keeps this place by the hero.
    static constexpr float kSummonSide = 2.0f;
    static inline const engine::Vector3 kSummonOffset{1.0f, 1.0f, 0.0f};

    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> bodyHero;
    engine::TemplateRef arrowSource{};
    std::string stateAttackSkill;
    engine::TemplateRef vobeo{};
    bool isCastSkill = false;
    int _isUp = 0;
    engine::Ref<Raphen_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 pointAttack{};
    bool lookTarget = false;
    bool action = false;
    int countBullet = 1;
    bool maxLevel = false;
    const RaphenAttackDatabase* database = nullptr;
    engine::Ref<Raphen_Skill> skill;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    bool active() const override { return true; }
    float timeAttack() const override;
    float range() const;
    Damager damager() override;
    engine::GameObject* targetCurrent() const { return target.Get(); }
    void OnObjectInited() override;
    void Attack() override;
    void ResetCastSKill(const std::any& argument);

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    Archer_Attack() = default;
    Archer_Attack(const Archer_Attack&) = default;

    // The skill exists and runs.
    bool Skilling() const;
    // Plays the shot animation on a free track 1.
    virtual void PlayShot(engine::AnimationState& state) = 0;
    // Shots one attack looses outside the skill.
    virtual int Shots() const = 0;
    // The animation once on track 1 at `speed`, with the track free again once it ends.
    static void PlayOnce(engine::AnimationState& state, const std::string& name, float speed);

private:
    void OnOwnTalentChanged(const std::any& argument);
    void CallSummon();
    static engine::Routine IEShot(Archer_Attack* self);
};
