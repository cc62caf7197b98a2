#pragma once
// Oil bottles (oilBottle): a volley throws one bottle every 0.2 s onto a ring of radius 3 around
// the hero, evenly spaced from a random whole-degree start; each flies a path bent one unit to
// the left of its throw and bursts into a burning patch (range 0.5, 1 at level 6). Any talent
// taken while the bottles are held throws a new ring at once.
#include "arsenal/weapons/TalentWeapon.h"
#include "battle/movement/PathMovement.h"
#include "core/tables/talents/OilBottleDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class OilBottle : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef burnSource{};
    };
    void Apply(const Def& def) { burnSource = def.burnSource; }

    static constexpr float kSpeed = 3.0f;
    static constexpr float kBend = 1.0f;

    engine::TemplateRef burnSource{};
    Damager damager;
    float Range = 0.5f;
    float timeLife = 0.0f;
    engine::Ref<PathMovement> pathMovement;

    void Fire(const engine::Vector3& point);

    void Awake() override;

private:
    void Burst();
};

class OilBottle_Attack : public TalentWeapon<OilBottleDatabase, TalentID::oilBottle> {
public:
    struct Def {
        engine::TemplateRef oilBottleSource{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        oilBottleSource = def.oilBottleSource;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kGap = 0.2f;

    engine::TemplateRef oilBottleSource{};
    float radius = 3.0f;
    int countBottle = 0;
    bool maxLevel = false;

    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;

protected:
    void OnLevel(int level) override;
    void OnAnyTalent() override { ResetAttack(); }

private:
    static engine::Routine IEVolley(OilBottle_Attack* self);
};
