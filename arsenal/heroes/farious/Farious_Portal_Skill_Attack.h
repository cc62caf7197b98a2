#pragma once
// The gate of Farious's skill: while it is on it shoots the enemy nearest to it every
// `timedelay` seconds with a fixed packet, or straight along its right axis with none near.
#include "arsenal/heroes/farious/Farious_FindTarget.h"
#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Farious_Portal_Skill_Attack : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef bulletSource{};
        engine::GameObject* posAttack = nullptr;
        PortalFindTarget* findTarget = nullptr;
        float timedelay = 0.3f;
        float range = 8.0f;
        float damage = 300.0f;
    };
    void Apply(const Def& def) {
        bulletSource = def.bulletSource;
        posAttack = def.posAttack;
        findTarget = def.findTarget;
        timedelay = def.timedelay;
        range = def.range;
        damage = def.damage;
    }

    engine::TemplateRef bulletSource{};
    engine::Ref<engine::GameObject> posAttack;
    engine::Ref<PortalFindTarget> findTarget;
    float timedelay = 0.3f;
    float range = 8.0f;
    float damage = 300.0f;
    engine::Ref<engine::GameObject> target;
    bool isActive = false;

    Damager damager() { return Damager{.damage = damage, .taker = this}; }
    void Attack();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static engine::Routine IEShoot(Farious_Portal_Skill_Attack* self);
};
