#pragma once
// The second boss's aimed shot. Unlike the other numbered moves it runs no sequence: the body
// turns from the start of the play until the shot leaves, and each event of the attack animation
// fires one bullet.
#include <cstdint>
#include <string>

#include "battle/damage/Damager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss2_StraightBullet : public engine::Behaviour, public IBossAction {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef bulletSource{};
        std::string stateAttack{};
        float damage = 1000.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        bulletSource = def.bulletSource;
        stateAttack = def.stateAttack;
        damage = def.damage;
    }

    std::uint32_t layerTarget = 0;
    engine::TemplateRef bulletSource;
    // Unset: the boss root.
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> body;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    float damage = 1000.0f;
    bool canRotate = false;

    // Numbered moves are softened by the upgrade against boss damage.
    Damager damager();

    bool CanAction() override { return true; }
    float Action() override;
    void Update() override;

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
    void Fire();
    bool listening_ = false;
};
