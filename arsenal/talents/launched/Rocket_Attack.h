#pragma once
// Rockets (rocket): a volley leaves one rocket every 0.2 s in random whole-degree directions.
// Each sits for a second, then flies 50 units out; it blows up on arrival or when its life ends,
// whichever comes first, hurting everything within 9. On its way it hurts what it touches.
#include "arsenal/weapons/TalentWeapon.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/movement/PointerMovement.h"
#include "core/tables/talents/RocketDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Rocket : public Base_FindTarget {
public:
    struct Def {
        engine::GameObject* shadow = nullptr;
        engine::TemplateRef explosiveSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        shadow = def.shadow;
        explosiveSource = def.explosiveSource;
        layerTarget = def.layerTarget;
    }

    static constexpr float kBlast = 9.0f;
    static constexpr float kSit = 1.0f;
    static constexpr float kFlight = 50.0f;

    engine::Ref<engine::GameObject> shadow;
    engine::TemplateRef explosiveSource{};
    float timeLife = 0.0f;
    Damager damager;
    engine::Ref<PointerMovement> pointerMovement;

    engine::Vector2 posCheck() const override;
    float range() const override { return kBlast; }

    void Fire(const engine::Vector3& direction);
    void Explosive();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static engine::Routine IEFly(Rocket* self, engine::Vector3 direction);
    engine::NotCopied<bool> exploded_;
};

class Rocket_Attack : public TalentWeapon<RocketDatabase, TalentID::rocket> {
public:
    struct Def {
        engine::TemplateRef rocketSourceNormal{};
        engine::TemplateRef rocketSourceSuper{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        rocketSourceNormal = def.rocketSourceNormal;
        rocketSourceSuper = def.rocketSourceSuper;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kGap = 0.2f;

    engine::TemplateRef rocketSourceNormal{};
    engine::TemplateRef rocketSourceSuper{};
    float ratioDamage = 1.0f;
    float size = 1.0f;
    int countRocket = 0;
    bool super = false;

    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;

protected:
    void OnLevel(int level) override;

private:
    static engine::Routine IEVolley(Rocket_Attack* self);
};
