#pragma once
// One funky spike: it flies along its up axis and every `timeShootEachProjectile` seconds shoots
// its ring(s) of bullets, until the table's life runs out (the effect-time bonus does not reach
// it). It is armed by InitData whenever it leaves the pool and never runs the weapons' attack
// loop: its shots come from its own timers.
#include <vector>

#include "arsenal/weapons/Weapon_Attack.h"
#include "core/tables/talents/FunkySpikeDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class FunkySpikeProjectile : public Weapon_Attack {
public:
    struct Def {
        std::vector<engine::GameObject*> directionLv1;
        std::vector<engine::GameObject*> directionLv2;
        engine::TemplateRef bullet{};
        float speed = 3.0f;
    };
    void Apply(const Def& def) {
        directionLv1.assign(def.directionLv1.begin(), def.directionLv1.end());
        directionLv2.assign(def.directionLv2.begin(), def.directionLv2.end());
        bullet = def.bullet;
        speed = def.speed;
    }

    std::vector<engine::Ref<engine::GameObject>> directionLv1;
    std::vector<engine::Ref<engine::GameObject>> directionLv2;
    engine::TemplateRef bullet{};
    float speed = 3.0f;
    int levelShoot = 1;
    float timimgShoot = 0.0f;
    float timimgAlive = 0.0f;
    bool activate = false;
    Damager _damager;
    float ratioDamage = 1.0f;
    const FunkySpikeDatabase* database = nullptr;

    void InitData(int level, float ratio, const Damager& packet);

    float timeAttack() const override { return TableTimeLife(database); }
    float timeLife() const override { return TableTimeLife(database); }
    bool active() const override { return activate; }
    // A copy of the packet it was armed with, times its ratio once more.
    Damager damager() override;
    void Attack() override;
    // Not the shared loop: a spike's shots come from its own timers.
    void OnObjectInited() override {}

    void Awake() override;
    void Update() override;

private:
    void ShootRing(const std::vector<engine::Ref<engine::GameObject>>& ring);
};
