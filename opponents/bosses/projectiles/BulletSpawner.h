#pragma once
// The third boss's bullet: it passes through what it hurts and, where it breaks, hatches the
// enemies its shooter handed it. The hatch waits for an event of the break animation, so a break
// animation without one leaves the shell lying where it broke.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class BulletSpawner : public engine::Behaviour {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        std::string stateAttack{};
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        stateAttack = def.stateAttack;
    }

    engine::Ref<PointerMovement> pointerMovement;
    std::uint32_t layerTarget = 0;
    Damager damager;
    std::vector<engine::TemplateRef> listEnemySources;
    std::string stateAttack;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;

    // Does not turn: the shell reads the same from every side.
    void Fire(const engine::Vector3& point);
    void Break();
    void DestroyBullet();

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
};
