#pragma once
// Sawber's basic attack. At his rhythm, on the attack animation's event, two saws fly out along
// his facing at +30 and -30 degrees and come back to him, whether or not any enemy is near; and
// for as long as he is in play the saws at his sides cut whatever stands in them every 0.2 s, an
// enemy in both being cut twice. The sawberAttack talent makes the thrown saws larger and the
// side cuts stronger.
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/damage/Collider_FindTarget.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Coroutine.h"

class SawberAttackDatabase;
class Sawber_FindTarget;

class Sawber_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::TemplateRef sawSource{};
        std::string stateAttack = "attack";
        Collider_FindTarget* leftFindTargets = nullptr;
        Collider_FindTarget* rightFindTargets = nullptr;
        engine::TemplateRef hitSource{};
        // Ahead of the weapon: the throws go from the weapon toward it.
        engine::Transform* posAttack = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def);

    static constexpr float kThrowReach = 6.0f;
    static constexpr float kThrowDegrees = 30.0f;
    static constexpr float kSideStep = 0.2f;
    static constexpr float kRange = 5.0f;

    engine::TemplateRef sawSource{};
    std::string stateAttack;
    engine::Ref<Collider_FindTarget> leftFindTargets;
    engine::Ref<Collider_FindTarget> rightFindTargets;
    engine::TemplateRef hitSource{};
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Sawber_FindTarget> findTarget;
    const SawberAttackDatabase* database = nullptr;
    // The side cuts' factor and the thrown saws' scale.
    float ratioDamgers = 1.0f;
    float sizes = 1.0f;

    float timeAttack() const override;
    float timeLife() const override;
    bool active() const override { return true; }
    Damager damager() override;
    void OnObjectInited() override;
    void Attack() override;
    // The throw: what the attack animation's event calls.
    void Fire();
    // One cut of both side areas with one packet.
    void CutSides();

    void Awake() override;
    void Start() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    // The side cuts run once per life: started when he is taken into play (and at his start),
    // unless they already run.
    void KeepCutting();
    static engine::Routine IESides(Sawber_Attack* self);
    engine::NotCopied<engine::Coroutine> sides_;
};
