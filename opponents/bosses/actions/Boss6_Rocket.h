#pragma once
// Boss 6's rocket: on its attack's event a mark lands under the hero, and the mark's warning sends
// a rocket down on it from 10 units above.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "core/helpers/GameExtension.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss6_Rocket : public Base_FindTarget, public IBossAction {
public:
    engine::Ref<engine::Transform> body;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::TemplateRef warningSource;
    engine::Ref<engine::GameObject> effSource;
    bool action = false;

    engine::Vector2 posCheck() const override { return GameExtension::ToPosition2D(transform().position()); }
    float range() const override { return 0.0f; }

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;

private:
    engine::Routine IEAction();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
};
