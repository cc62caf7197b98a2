#pragma once
// Raphen's curving rockets (superCannon): while Raphen's bow has a target, a volley of rockets
// leaves the weapon 0.2 s apart, each on an arc bent a little less to the right than the one
// before, toward a point near where the target stood when the volley began; a rocket follows the
// target's later moves by up to one unit and blows up on arrival, hurting everything within its
// blast radius.
#include <functional>

#include "arsenal/weapons/TalentWeapon.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/movement/PathMovement.h"
#include "core/tables/talents/SuperCannonDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class Archer_Attack;

class RocketPointer : public Base_FindTarget {
public:
    struct Def {
        engine::TemplateRef explosiveSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        layerTarget = def.layerTarget;
    }

    static constexpr float kSpeed = 6.3f;
    static constexpr float kHideDepth = 1000.0f;
    static constexpr float kHideTime = 2.0f;

    engine::TemplateRef explosiveSource{};
    Damager damager;
    // The blast radius.
    float Range = 1.0f;
    // Added to the path while the rocket flies.
    std::function<engine::Vector3()> offset;
    engine::Ref<PathMovement> pathMovement;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point, float curvature);
    void Explosive();

    void Awake() override;
};

class RocketPointer_Attack : public TalentWeapon<SuperCannonDatabase, TalentID::superCannon> {
public:
    struct Def {
        engine::TemplateRef rocketPointerSource{};
        Archer_Attack* raphen_Attack = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        rocketPointerSource = def.rocketPointerSource;
        raphen_Attack = def.raphen_Attack;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kSpacing = 0.2f;
    static constexpr float kScatter = 0.2f;
    static constexpr float kShort = 0.5f;
    static constexpr float kFollow = 1.0f;

    engine::TemplateRef rocketPointerSource{};
    engine::Ref<Archer_Attack> raphen_Attack;
    float rangeExplosive = 1.0f;
    int countRocket = 0;

    bool active() const override;
    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;
    // The bend of rocket i of a volley of n: -1 for the first, rising by 2 / n.
    static float Curvature(int i, int n) { return 2.0f * static_cast<float>(i) / static_cast<float>(n) - 1.0f; }

protected:
    void OnLevel(int level) override;
    void OnAnyTalent() override { ResetAttack(); }

private:
    static engine::Routine IEVolley(RocketPointer_Attack* self);
};
