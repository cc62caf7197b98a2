#pragma once
// Circling lasers (laserVortex): every attack draws the lasers at the level's full distance and
// closes them in on the hero over 2 seconds while they turn at 10 radians a second; then they
// are gone until the next attack, whatever the effect time.
#include <vector>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/LaserVortexDatabase.h"
#include "engine/object/Ref.h"

class LaserVortex : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    std::uint32_t layerTarget = 0;
    Damager damager;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class LaserVortex_Attack : public TalentWeapon<LaserVortexDatabase, TalentID::laserVortex> {
public:
    struct Def {
        engine::GameObject* laserVortexParent = nullptr;
        std::vector<LaserVortex*> laserVortexs;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        laserVortexParent = def.laserVortexParent;
        laserVortexs.assign(def.laserVortexs.begin(), def.laserVortexs.end());
        timeDelayToAttack = def.timeDelayToAttack;
    }

    // The share of the distance lost per second: a volley lasts 2 s.
    static constexpr float kCloseIn = 0.5f;

    engine::Ref<engine::GameObject> laserVortexParent;
    std::vector<engine::Ref<LaserVortex>> laserVortexs;
    float speedRotate = 10.0f;
    int countLaserVortex = 0;
    float size = 1.0f;
    float rangeMax = 0.0f;
    float ratioDamage = 1.0f;
    float delta = 0.0f;
    float range = 0.0f;

    void SetCountLaserVortex(int count);
    // The base effect time: nothing of the vortex reads it.
    float timeLife() const override { return Weapon_Attack::timeLife(); }
    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;
    void Start() override;
    void Update() override;

protected:
    void OnLevel(int level) override;
    void SetActivate(bool value) override;
};
