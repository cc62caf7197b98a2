#pragma once
// Lightning (lightning): every 4 s strikes fall on random enemies within 10 that are on screen,
// one strike per enemy, each hurting everything around its point. Any talent taken while the
// lightning is held strikes at once. Level 6 strikes with the super look.
#include "arsenal/weapons/TalentWeapon.h"
#include "battle/damage/Base_FindTarget.h"
#include "core/tables/talents/LightningDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class Lightning_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    static constexpr float kRange = 10.0f;

    engine::Ref<engine::Camera> camView;

    engine::Vector2 posCheck() const override;
    float range() const override { return kRange; }
    bool AcceptTarget(engine::GameObject* target) override;
    bool IsInScreen(const engine::Vector3& position) const;

    void Start() override;
};

// One strike: everything within `Range` of where it falls takes its one packet; it is switched
// off 2 s later.
class PointerLightning : public Base_FindTarget {
public:
    static constexpr float kLinger = 2.0f;

    Damager damager;
    float Range = 1.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return Range; }

    void Fire(const engine::Vector3& point);
};

class Lightning_Attack : public TalentWeapon<LightningDatabase, TalentID::lightning> {
public:
    struct Def {
        engine::TemplateRef lightningSourceNormal{};
        engine::TemplateRef lightningSourceSuper{};
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        lightningSourceNormal = def.lightningSourceNormal;
        lightningSourceSuper = def.lightningSourceSuper;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    static constexpr float kReload = 4.0f;
    static constexpr float kGap = 0.1f;

    engine::TemplateRef lightningSourceNormal{};
    engine::TemplateRef lightningSourceSuper{};
    float rangeAttack = 1.0f;
    int countAttack = 0;
    bool super = false;
    engine::Ref<Lightning_FindTarget> findTarget;

    float timeAttack() const override { return timeAttackMultiply * kReload; }
    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;
    void Awake() override;

protected:
    void OnLevel(int level) override;
    void OnAnyTalent() override { ResetAttack(); }

private:
    static engine::Routine IEStrikes(Lightning_Attack* self);
};
