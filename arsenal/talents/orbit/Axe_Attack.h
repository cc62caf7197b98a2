#pragma once
// Axes (axe): every attack sends the axes spiralling out from the hero, 10 units and 10 radians a
// second, until the effect time takes them in again; they hurt and knock back what they touch.
#include <vector>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/AxeDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Axe : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef hitSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        hitSource = def.hitSource;
        layerTarget = def.layerTarget;
    }

    static constexpr float kPush = 200.0f;

    engine::TemplateRef hitSource{};
    std::uint32_t layerTarget = 0;
    Damager damager;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Axe_Attack : public TalentWeapon<AxeDatabase, TalentID::axe> {
public:
    struct Def {
        engine::GameObject* axeParent = nullptr;
        std::vector<Axe*> axes;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        axeParent = def.axeParent;
        axes.assign(def.axes.begin(), def.axes.end());
        timeDelayToAttack = def.timeDelayToAttack;
    }

    engine::Ref<engine::GameObject> axeParent;
    std::vector<engine::Ref<Axe>> axes;
    float speedRotate = 10.0f;
    int countAxe = 0;
    float size = 1.0f;
    float delta = 0.0f;
    float range = 0.0f;

    void SetCountAxe(int count);

    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;
    void Update() override;

protected:
    void OnLevel(int level) override;
    void SetActivate(bool value) override;
};
