#pragma once
// Kanika's basic attack: every two seconds up to three lasers, one after another 0.1 s apart,
// each aimed from its emitter at one enemy within reach. The lasers are fixed parts of the hero;
// this weapon only switches them on, sizes and aims them, and hands them their packet - how long
// a beam stays on is the beam's own business. The kanikaAttack talent makes them wider and
// stronger. Nothing is laid while the skill's ring of balls is out.
#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class KanikaAttackDatabase;
class Kanika_FindTarget;
class Kanika_Skill;

class Kanika_Attack : public Weapon_Attack, public IObjectDestroyed {
public:
    struct Def {
        // Child i is the emitter of laser i; its first child is the laser.
        engine::GameObject* lazersParent = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        lazersParent = def.lazersParent;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr int kLasers = 3;
    static constexpr float kReach = 10.0f;
    static constexpr float kRhythm = 2.0f;
    static constexpr float kGap = 0.1f;

    engine::Ref<engine::GameObject> lazersParent;
    engine::Ref<Kanika_Skill> skill;
    engine::Ref<Kanika_FindTarget> findTarget;
    const KanikaAttackDatabase* database = nullptr;
    float ratioDamage = 1.0f;
    float size = 1.0f;
    engine::Coroutine attack;

    // Fixed: the talent table's reload is not used.
    float timeAttack() const override { return timeAttackMultiply * kRhythm; }
    bool active() const override { return true; }
    Damager damager() override;
    void Attack() override;
    bool IsAttacking() const { return isAttacking_; }
    void OnObjectDestroyed() override;

    void Awake() override;
    void Start() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    static engine::Routine IEAttack(Kanika_Attack* self);
    bool isAttacking_ = false;
};
