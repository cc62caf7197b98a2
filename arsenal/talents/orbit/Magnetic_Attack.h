#pragma once
// The damage ring (magnetic): once per reload everything strictly inside the ring around the
// hero takes a packet of its own. The ring's picture is scaled to its radius; from level 6 it
// takes its super look.
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/MagneticDatabase.h"
#include "engine/object/Ref.h"

class Magnetic_Attack : public TalentWeapon<MagneticDatabase, TalentID::magnetic> {
public:
    struct Def {
        engine::GameObject* magneticObj = nullptr;
        engine::GameObject* magneticObjNormal = nullptr;
        engine::GameObject* magneticObjSuper = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        magneticObj = def.magneticObj;
        magneticObjNormal = def.magneticObjNormal;
        magneticObjSuper = def.magneticObjSuper;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    engine::Ref<engine::GameObject> magneticObj;
    engine::Ref<engine::GameObject> magneticObjNormal;
    engine::Ref<engine::GameObject> magneticObjSuper;
    float r = 0.0f;
    engine::Ref<Magnetic_FindTarget> findTarget;

    float Range() const { return r; }
    void SetRange(float value);

    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;
    void Awake() override;
    void Start() override;

protected:
    void OnLevel(int level) override;
    void SetActivate(bool value) override;

private:
    void SetSuper(bool super);
};
