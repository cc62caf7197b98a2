#pragma once
// Boss 10's meteor rain: from its attack's event, for `timeAction` seconds, a mark every 0.3 s
// within 8 units of the boss; each mark's own warning brings a meteor down on it.
#include <cstdint>
#include <string>

#include "battle/damage/Damager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Coroutine.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss10_CallRoket : public engine::Behaviour, public IBossAction {
public:
    static constexpr float kEvery = 0.3f;
    static constexpr float kReach = 8.0f;

    std::uint32_t layerTarget = 0;
    engine::TemplateRef warningSource;
    float damage = 1000.0f;
    bool action = false;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::Transform> body;
    float timeAction = 3.0f;

    Damager damager();
    void SpawnMark();

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;

private:
    engine::Routine IEAction();
    engine::Routine IERain();
    engine::Routine IEStopRain();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
    engine::NotCopied<engine::Coroutine> rain_;
};
