#pragma once
// The summon's weapon. It lands with a blast that hurts everything within 5 and pushes what has a
// body, then walks toward a random enemy within 5 and strikes it in melee: each strike hurts
// everything inside its strike area with one packet and may send slashes toward the target. Its
// numbers come from the summon's own table (talents/voBeo); the slash count, angle, size and
// reach are the template's.
#include <cstdint>
#include <string>

#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Collider_FindTarget;
class Magnetic_FindTarget;
class VoBeoAutoMove;
class VoBeoDatas;
class VoBeo_FindTarget;

class VoBeoAttackController : public Weapon_Attack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef slashSource{};
        engine::GameObject* body = nullptr;
        std::string stateAttack = "attack";
        std::string stateAttack2 = "attack2";
        std::string stateAppear = "appear";
        Collider_FindTarget* findTargets = nullptr;
        engine::TemplateRef effectGround{};
        VoBeoAutoMove* vobeoMoving = nullptr;
        engine::GameObject* circleCollider = nullptr;
        engine::GameObject* effectImpact = nullptr;
        const VoBeoDatas* database = nullptr;
        VoBeo_FindTarget* findTarget = nullptr;
        Magnetic_FindTarget* findTargetMag = nullptr;
        int countChainSaw = 0;
        int degreeChainSaw = 20;
        float sizeChainSaw = 1.0f;
        float rangeChainSaw = 1.0f;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def);

    static constexpr float kLandingPush = 350.0f;
    static constexpr float kMagneticRange = 25.0f;
    static constexpr float kShake = 0.5f;
    static constexpr float kTurn = 5.0f;
    static constexpr float kSlashSpeed = 5.0f;

    std::uint32_t layerTarget = 0;
    engine::TemplateRef slashSource{};
    engine::Ref<engine::GameObject> body;
    std::string stateAttack, stateAttack2, stateAppear;
    engine::Ref<Collider_FindTarget> findTargets;
    engine::TemplateRef effectGround{};
    engine::Ref<VoBeoAutoMove> vobeoMoving;
    engine::Ref<engine::GameObject> circleCollider;
    engine::Ref<engine::GameObject> effectImpact;
    float r = 1.0f;
    engine::Ref<VoBeo_FindTarget> findTarget;
    const VoBeoDatas* database = nullptr;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Magnetic_FindTarget> findTargetMag;
    engine::Ref<engine::GameObject> target;
    // Not read by the strikes, which take the table's ratio.
    float ratioDamage = 1.0f;
    int countChainSaw = 0;
    int degreeChainSaw = 20;
    float sizeChainSaw = 1.0f;
    float rangeChainSaw = 1.0f;
    float rangeCheck = 5.0f;

    float Range() const { return r; }
    // Also scales the circle to the radius.
    void SetRange(float value);

    bool active() const override { return true; }
    float timeAttack() const override { return TableTimeAttack(TableOrNull()); }
    float timeLife() const override { return TableTimeLife(TableOrNull()); }
    void Attack() override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // The landing's blast and the strikes, on the skeleton's events.
    void Landing();
    void Strike(const std::string& animation);

private:
    const TalentDatabase* TableOrNull() const;
};
