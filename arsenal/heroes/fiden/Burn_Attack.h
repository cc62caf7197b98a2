#pragma once
// Fiden's fire strikes (burnFiden): every 4 s a volley falls on enemies that are on screen, one
// strike per enemy, as many as the talent's level allows.
#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class BurnFidenDatabase;
class Burn_FindTarget;

class Burn_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::TemplateRef burnSource{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        burnSource = def.burnSource;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kReload = 4.0f;
    static constexpr float kStrikeGap = 0.1f;

    engine::TemplateRef burnSource{};
    bool activate = false;
    float rangeAttack = 1.0f;
    int countAttack = 0;
    engine::Ref<Burn_FindTarget> findTarget;
    const BurnFidenDatabase* database = nullptr;

    bool active() const override { return activate; }
    float timeAttack() const override { return timeAttackMultiply * kReload; }
    Damager damager() override;
    void Attack() override;

    void Awake() override;
    void Start() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    static engine::Routine IEVolley(Burn_Attack* self);
};
