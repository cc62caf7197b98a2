#pragma once
// The pet dog's bite: it runs at a random enemy within 5, and on its attack animation's event
// hurts everything inside its own hit circle and throws a fan of blade waves at its target. The
// number, width, size and reach of the waves follow the level of the sword talent of the hero
// (the pet table is indexed by that level); before it the dog only bites.
#include <any>
#include <cstdint>
#include <string>

#include "arsenal/kit/SlashFan.h"
#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Collider_FindTarget;
class PetDogAutoMove;
class PetDog_FindTarget;
class SlashFanAttackDatabase;

namespace engine {
class Transform;
}

class Vehicle_DogAutoAttackCastSkill : public Weapon_Attack, public SlashFan {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef slashSource{};
        engine::Transform* body = nullptr;
        std::string stateAttack = "attack";
        std::string xuatHien = "appear";
        Collider_FindTarget* findTargets = nullptr;
        PetDogAutoMove* dogMoving = nullptr;
        bool isAttack = false;
        engine::GameObject* circleCollider = nullptr;
        const SlashFanAttackDatabase* database = nullptr;
    };
    void Apply(const Def& def);

    static constexpr int kTrack = 1;
    static constexpr float kTurn = 5.0f;
    static constexpr float kRangeCheck = 5.0f;
    // A wave is thrown this many times its reach.
    static constexpr float kSlashReach = 5.0f;

    std::uint32_t layerTarget = 0;
    engine::TemplateRef slashSource{};
    engine::Ref<engine::Transform> body;
    std::string stateAttack;
    std::string xuatHien;
    engine::Ref<Collider_FindTarget> findTargets;
    engine::Ref<PetDogAutoMove> dogMoving;
    // While set the dog does not chase.
    bool isAttack = false;
    engine::Ref<engine::GameObject> circleCollider;
    const SlashFanAttackDatabase* database = nullptr;

    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<PetDog_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;
    float rangeCheck = kRangeCheck;

    bool active() const override { return true; }
    float timeAttack() const override;
    float timeLife() const override;
    Damager damager() override { return Weapon_Attack::damager().Clone(); }
    void Attack() override;
    void OnTalentChanged(const std::any& argument);
    // The bite itself: what the animation's event calls.
    void Hit();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static engine::Routine IEFire(Vehicle_DogAutoAttackCastSkill* self, engine::Ref<engine::GameObject> at);
};
