#pragma once
// The missile turret (missile): it keeps a random target within 6, turns its barrel toward it and
// fires a volley only while the barrel points within 10 degrees of it; a volley due while it is
// still turning is skipped. The missiles leave side by side across the firing line, land beside
// the target, hurt what they touch on the way and blast within 1.5 where they land. Before the
// talent's first level it fires 2 missiles at ratio 4, every second (times the reload bonus).
#include <any>

#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/movement/PointerMovement.h"
#include "core/tables/talents/MissileDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Missile_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 6.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
    // Nearest to the turret first.
    void CollectTargets(std::vector<engine::GameObject*>& out) override;
};

class Missile : public Base_FindTarget {
public:
    struct Def {
        engine::TemplateRef explosiveSource{};
    };
    void Apply(const Def& def) { explosiveSource = def.explosiveSource; }

    engine::TemplateRef explosiveSource{};
    Damager damager;
    float rangeExplosive = 1.5f;
    engine::Ref<PointerMovement> pointerMovement;

    engine::Vector2 posCheck() const override;
    float range() const override { return rangeExplosive; }

    void Fire(const engine::Vector3& point);
    void Explosive();
    void TakeDamage(engine::GameObject& target);

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Missile_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::TemplateRef bulletSource{};
        engine::Transform* posAttack = nullptr;
        engine::Transform* body = nullptr;
        engine::Transform* head = nullptr;
    };
    void Apply(const Def& def) {
        bulletSource = def.bulletSource;
        posAttack = def.posAttack;
        body = def.body;
        head = def.head;
    }

    static constexpr float kRange = 6.0f;
    static constexpr float kRangeExplosive = 1.5f;
    static constexpr float kTurn = 10.0f;

    engine::TemplateRef bulletSource{};
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> head;
    engine::Ref<Missile_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;
    bool lookTarget = false;
    int countMissile = 2;
    float ratioDamage = 4.0f;
    const MissileDatabase* database = nullptr;

    float range() const { return kRange; }
    bool active() const override { return true; }
    Damager damager() override;
    void Attack() override;
    // The missile talent's handler: a new level's count and ratio, and the reload ends.
    void OnMissileChanged(const std::any& argument);

    void Awake() override;
    void Start() override;
    void Update() override;
};
