#pragma once
// Andor's sword: it swings at one target near the hero and cuts everything inside the blade.
// From the andorAttack talent on, the search reaches further and each swing also throws a fan of
// flying slashes toward the target. The hit comes on the swing animation's event.
#include <cstdint>
#include <string>

#include "arsenal/kit/SlashFan.h"
#include "arsenal/weapons/Weapon_Attack.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class AndorAttackDatabase;
class Andor_FindTarget;
class Andor_Skill;
class Collider_FindTarget;

namespace engine {
class Transform;
struct SkeletonEventData;
class TrackEntry;
}  // namespace engine

class Andor_Attack : public Weapon_Attack, public SlashFan {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef slashSource{};
        engine::Transform* body = nullptr;
        std::string stateAttack = "attack";
        Collider_FindTarget* findTargets = nullptr;
        engine::TemplateRef effectHit{};
        Andor_FindTarget* findTarget = nullptr;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def);

    static constexpr float kTurn = 5.0f;
    static constexpr float kRangeBefore = 3.0f;
    static constexpr float kRangeTalent = 7.0f;
    // A slash travels this many times its range.
    static constexpr float kSlashReach = 5.0f;

    std::uint32_t layerTarget = 0;
    engine::TemplateRef slashSource{};
    engine::Ref<engine::Transform> body;
    std::string stateAttack;
    engine::Ref<Collider_FindTarget> findTargets;
    engine::TemplateRef effectHit{};
    engine::Ref<Andor_FindTarget> findTarget;
    engine::Ref<Andor_Skill> skill;
    const AndorAttackDatabase* database = nullptr;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::GameObject> target;
    float rangeCheck = kRangeBefore;

    bool active() const override { return true; }
    float timeAttack() const override;
    float timeLife() const override;
    void Attack() override;
    // The swing itself: what the animation's event calls.
    void Swing();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnOwnTalentChanged(const std::any& argument);
};
