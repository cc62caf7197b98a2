#pragma once
// Boss 1's thunder: on its attack's event five strikes fall around where the hero stood, 0.2 s
// apart; each hurts what stands under it and calls three enemies.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/damage/Damager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss1_SpawnerLightning : public engine::Behaviour, public IBossAction {
public:
    static constexpr int kStrikes = 5;
    static constexpr float kSpread = 4.0f;
    static constexpr float kApart = 0.2f;
    static constexpr float kRange = 2.5f;

    std::uint32_t layerTarget = 0;
    std::vector<engine::TemplateRef> listEnemySpawns;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::Transform> body;
    engine::TemplateRef lightningWarningObject;
    float damage = 1000.0f;
    bool canRotate = false;

    Damager damager();
    // One strike mark at `spot`, pulled toward the boss by a wall between them.
    void PlaceStrike(const engine::Vector3& spot);

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;

private:
    engine::Routine IEStrikes();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
};
