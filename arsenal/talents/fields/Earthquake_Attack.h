#pragma once
// Earthquake (earthquake): each attack sets off the level's blasts half a second apart, the first
// at once, each centred where the hero stands at that moment; every target within range takes a
// packet of its own.
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/EarthquakeDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Earthquake_FindTarget : public Magnetic_FindTarget {};

class Earthquake_Attack : public TalentWeapon<EarthquakeDatabase, TalentID::earthquake> {
public:
    struct Def {
        engine::TemplateRef earthquakeSource{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        earthquakeSource = def.earthquakeSource;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kGap = 0.5f;

    engine::TemplateRef earthquakeSource{};
    engine::Ref<Earthquake_FindTarget> findTarget;
    float ratioDamage = 1.0f;
    float range = 1.0f;
    int count = 0;

    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;
    void Awake() override;

protected:
    void OnLevel(int level) override;

private:
    static engine::Routine IEQuake(Earthquake_Attack* self);
};
