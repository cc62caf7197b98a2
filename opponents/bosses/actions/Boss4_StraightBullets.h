#pragma once
// The fourth boss's aimed shot: one bullet at the hero on every event of its attack animation, so
// the animation decides how many shots a play fires.
#include <cstdint>
#include <string>

#include "battle/damage/Damager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss4_StraightBullets : public engine::Behaviour, public IBossAction {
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
    bool action = false;

    // Numbered moves are softened by the upgrade against boss damage.
    Damager damager();

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;

private:
    engine::Routine IEAction();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
    void Fire();
};
