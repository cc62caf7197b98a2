#pragma once
// The summoning ring of bosses 4 and 12: on the attack's event `countSpawn` marks stand round the
// boss at whole-degree steps, each pulled back inside a wall, and each brings one enemy 2 s later.
#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class BossRingSpawner : public engine::Behaviour, public IBossAction {
public:
    std::uint32_t layerTarget = 0;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::TemplateRef spawnerObj;
    engine::TemplateRef enemySpawn;
    int countSpawn = 10;

    // Where mark i stands before the wall rule.
    engine::Vector3 RingPoint(int i) const;
    void SpawnRing();

    bool CanAction() override { return true; }
    void Awake() override;

protected:
    explicit BossRingSpawner(float radius) : radius_(radius) {}
    float PlayAttack();

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
    float radius_;
};
