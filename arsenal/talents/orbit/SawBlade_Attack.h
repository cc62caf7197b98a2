#pragma once
// Saw blades (sawBlade): saws circle the hero at 10 radians a second, facing outward, hurting
// what they touch. They come out at every attack for the effect time; at level 6 the ring widens
// by half, the saws grow and take their super look, and they stay out for good.
#include <vector>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/SawBladeDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

// One saw: its packet is handed over at each talent change and shared by every contact until the
// next one.
class Saw : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef hitSource{};
        engine::GameObject* normalObj = nullptr;
        engine::GameObject* superObj = nullptr;
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        hitSource = def.hitSource;
        normalObj = def.normalObj;
        superObj = def.superObj;
        layerTarget = def.layerTarget;
    }

    static constexpr float kPush = 40.0f;
    static constexpr float kSuperScale = 1.2f;

    engine::TemplateRef hitSource{};
    engine::Ref<engine::GameObject> normalObj;
    engine::Ref<engine::GameObject> superObj;
    float speed = 0.0f;
    std::uint32_t layerTarget = 0;
    Damager damager;

    void SetState(bool super);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class SawBlade_Attack : public TalentWeapon<SawBladeDatabase, TalentID::sawBlade> {
public:
    struct Def {
        engine::GameObject* sawParent = nullptr;
        std::vector<Saw*> saws;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        sawParent = def.sawParent;
        saws.assign(def.saws.begin(), def.saws.end());
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kSuperRadius = 1.5f;

    engine::Ref<engine::GameObject> sawParent;
    std::vector<engine::Ref<Saw>> saws;
    float speedRotate = 10.0f;
    int countSaw = 0;
    bool show = false;
    bool forever = false;
    float delta = 0.0f;
    float radius = 2.0f;

    float Radius() const { return forever ? radius * kSuperRadius : radius; }
    void SetCountSaw(int count);
    void SetShow(bool value);

    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void OnObjectInited() override;
    void Attack() override;
    void Start() override;
    void Update() override;

protected:
    void OnLevel(int level) override;
    void SetActivate(bool value) override;

private:
    // The saws out: held, shown, and within the count.
    void ShowSaws();
};
