#pragma once
// A boss 2 form that splits: when it falls it plays its death, and at the death animation's event
// its successor enters where it stands, with its place as the stage's last boss or not. The wave
// thus goes on until the successor falls as well.
#include <string>

#include "battle/damage/ObjectInit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/Boss_Controller.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss2_Spilit : public engine::Behaviour {
public:
    engine::TemplateRef enemySource;
    std::string stateDie;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<ObjectInit> init;
    engine::Ref<Boss_Controller> controller;

    void Awake() override;

private:
    void OnKnockedDown();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
    engine::Routine IEDie();
};
