#pragma once
// Lasers (laser): from the stage's start, every 2 s the hero fires lasers at the nearest enemies
// within 10 of it, two at ratio 1 until the talent is taken and then the level's count, ratio and
// size. Each laser hurts what its beam touches and ends by itself.
#include "arsenal/weapons/Weapon_Attack.h"
#include "battle/damage/Base_FindTarget.h"
#include "core/tables/talents/LaserDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Laser_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    float Range = 10.0f;

    // The hero's position, not the weapon's.
    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }
    // Nearest to the hero first, one entry per target.
    void CollectTargets(std::vector<engine::GameObject*>& out) override;
};

class Laser_Attack : public Weapon_Attack {
public:
    struct Def {
        engine::TemplateRef laserSources{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        laserSources = def.laserSources;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kReload = 2.0f;
    static constexpr float kGap = 0.1f;
    static constexpr float kRange = 10.0f;

    engine::TemplateRef laserSources{};
    int countAttack = 2;
    float ratioDamage = 1.0f;
    float size = 1.0f;
    const LaserDatabase* database = nullptr;
    engine::Ref<Laser_FindTarget> findTarget;

    bool active() const override { return true; }
    float timeAttack() const override { return timeAttackMultiply * kReload; }
    Damager damager() override;
    void Attack() override;

    void Awake() override;
    void Start() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
    static engine::Routine IEShoot(Laser_Attack* self);
};
