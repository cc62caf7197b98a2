#pragma once
// Grove's turrets (groveTurrent): every cool-down, `count` turrets are planted one per frame at
// the planting points around him, each with one packet of its own, and shoot at enemies for
// their life. Before the talent the class values stand: ten seconds, three turrets, 0.4.
#include <cstdint>
#include <string>
#include <vector>

#include "arsenal/kit/Ally_Attack.h"
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/GroveTurrentDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

namespace engine {
class SkeletonAnimator;
class Transform;
}  // namespace engine

class Turrent_Attack : public TalentWeapon<GroveTurrentDatabase, TalentID::groveTurrent> {
public:
    struct Def {
        engine::TemplateRef turrentSource{};
        std::uint32_t layerTarget = 0;
        // The planting points are this object's children, in order.
        engine::Transform* spawnPoints = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def);

    engine::TemplateRef turrentSource{};
    std::uint32_t layerTarget = 0;
    engine::Ref<engine::Transform> spawnPoints;
    std::vector<engine::Ref<engine::Transform>> listPosSpawnTurrents;
    float cooldown = 10.0f;
    float timeLifeTurrent = 0.0f;
    int count = 3;
    float ratioDamage = 0.4f;

    float timeAttack() const override { return timeAttackMultiply * cooldown; }
    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;
    void Awake() override;

protected:
    void OnLevel(int level) override;

private:
    static engine::Routine IEPlant(Turrent_Attack* self);
};

// One planted turret: it appears, stands for its life shooting at random enemies in reach with
// its one packet, and goes back to its pool.
class Grove_Turrent_Attack : public Ally_Attack {
public:
    struct Def {
        engine::TemplateRef bulletSource{};
        engine::Transform* posAttack = nullptr;
        engine::Transform* body = nullptr;
        std::string stateAttack = "attack";
        std::string stateApear = "apear";
    };
    void Apply(const Def& def);

    static constexpr float kStep = 0.1f;
    static constexpr float kBlend = 0.2f;
    static constexpr float kShotReach = 20.0f;

    engine::TemplateRef bulletSource{};
    engine::Ref<engine::Transform> posAttack;
    std::string stateAttack;
    std::string stateApear;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    std::uint32_t layerMask = 0;
    float timeLife = 0.0f;
    Damager Damager_;

    Damager damager() override { return Damager_; }
    void OnObjectInited() override;
    void OnObjectDestroyed() override;
    void Attack(engine::GameObject& at) override;
    // The shot: what the attack animation's event calls.
    void Shoot();

    void Awake() override;
    void OnDisable() override;

private:
    static engine::Routine IELife(Grove_Turrent_Attack* self);
};
