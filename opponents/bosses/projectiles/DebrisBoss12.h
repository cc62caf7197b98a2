#pragma once
// A piece of debris thrown by the boss: where it lands it turns into a small turret that fires three
// bursts of three bullets at the hero and burns whatever stands on it; recalled, it flies back to
// the boss, still firing, and goes.
#include <cstdint>
#include <string_view>

#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"

class DebrisBoss12 : public engine::Behaviour {
public:
    static constexpr int kBursts = 3;
    static constexpr int kShots = 3;

    engine::Ref<engine::Animator> anim;
    engine::TemplateRef bulletSource;
    // Unset: the piece itself.
    engine::Ref<engine::Transform> posAttack;
    std::uint32_t layerTarget = 0;
    // The boss's one packet for every bullet and every step of contact.
    Damager damager;
    engine::Ref<engine::GameObject> master;
    engine::Ref<AnimatorEventCatcher> eventCatcher;
    engine::Ref<PointerMovement> movement;

    void Fire(const engine::Vector3& point);
    void Return();

    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    engine::Routine IETurret();
    void OnEvent(std::string_view name);
};
