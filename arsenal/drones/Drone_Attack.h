#pragma once
// The base of every drone's basic attack. From its set-up it looks for a random enemy within its
// range of the drone on every pass: with one it attacks and waits the level's `timeAttack`,
// without one it looks again after 0.1 s; no target is kept from one pass to the next. An attack
// plays `stateAttack` once on track 1 and the shot leaves on that animation's own event, aimed at
// the target of the pass. After every frame's updates `body` turns toward the target (or with the
// joystick while there is none) and the skeleton faces it.
#include <string>

#include "arsenal/drones/Drone_Data.h"
#include "arsenal/drones/Drone_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectInit.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class SkeletonAnimator;
}

class Drone_Attack : public engine::Behaviour, public IObjectInit {
public:
    static constexpr float kLookAgain = 0.1f;
    static constexpr float kTurnFactor = 10.0f;
    static constexpr float kJoystickTurnFactor = 5.0f;
    static constexpr int kTrack = 1;
    static constexpr float kBlend = 0.2f;

    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> bodySkeleton;
    std::string stateAttack = "attack";
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<Drone_Data> data;
    engine::Ref<Drone_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;

    void OnObjectInited() override;
    virtual float timeAttack() const;
    // The shared attack animation; the shot waits for its event.
    virtual void Attack(engine::GameObject& at);
    float range() const;
    // A fresh packet of the level's damage and the drone upgrade, from this attack.
    Damager damager();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

protected:
    Drone_Attack() = default;
    // What the attack animation's event releases.
    virtual void Release(engine::GameObject& at) = 0;
    // The finder's layers: every drone shot aims at what the drone looks for.
    std::uint32_t layerTarget() const;

private:
    static engine::Routine IEAttack(Drone_Attack* self);
};
