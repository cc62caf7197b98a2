#pragma once
// Drills (drillShot): every attack fires the level's drills together in random whole-degree
// directions; each bounces off the edges of the play camera's view until its life ends and hurts
// whatever it passes through. Level 6 fires the super drills.
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/DrillShotDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class Drill : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        float speed = 8.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        speed = def.speed;
    }

    std::uint32_t layerTarget = 0;
    float speed = 8.0f;
    float timeLife = 0.0f;
    Damager damager;
    engine::Vector3 direction;
    engine::Ref<engine::Camera> camView;

    void Fire(float x, float y);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Face();
};

class DrillShot_Attack : public TalentWeapon<DrillShotDatabase, TalentID::drillShot> {
public:
    struct Def {
        engine::TemplateRef drillSourceNormal{};
        engine::TemplateRef drillSourceSuper{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        drillSourceNormal = def.drillSourceNormal;
        drillSourceSuper = def.drillSourceSuper;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    engine::TemplateRef drillSourceNormal{};
    engine::TemplateRef drillSourceSuper{};
    float ratioDamage = 1.0f;
    int countDrill = 0;
    float size = 1.0f;
    bool super = false;

    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;

protected:
    void OnLevel(int level) override;
};
