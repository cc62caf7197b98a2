#pragma once
// The piercing turret (penetrating): it takes the enemy within 7 of the hero that is nearest to
// the hero, turns its barrel toward it and, once within 10 degrees, shoots a bullet straight
// along the barrel that passes through everything in its way. Ratio 5 until the talent's first
// level; the table's reload.
#include <any>

#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/damage/Base_FindTarget.h"
#include "core/tables/talents/PenetratingDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Penetrating_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 7.0f;

    // Around the hero, not the turret.
    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
};

class Penetrating_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::Transform* body = nullptr;
        engine::Transform* playerBody = nullptr;
        engine::TemplateRef bulletSource{};
        engine::Transform* posAttack = nullptr;
    };
    void Apply(const Def& def) {
        body = def.body;
        playerBody = def.playerBody;
        bulletSource = def.bulletSource;
        posAttack = def.posAttack;
    }

    static constexpr float kRange = 7.0f;
    static constexpr float kTurn = 10.0f;

    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> playerBody;
    engine::TemplateRef bulletSource{};
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<Penetrating_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;
    bool lookTarget = false;
    float ratioDamage = 5.0f;
    const PenetratingDatabase* database = nullptr;

    float range() const { return kRange; }
    engine::GameObject* targetCurrent() const { return target.Get(); }
    bool active() const override { return true; }
    float timeAttack() const override { return TableTimeAttack(database); }
    Damager damager() override;
    void Attack() override;
    void OnPenetratingChanged(const std::any& argument);

    void Awake() override;
    void Start() override;
    void Update() override;
};
