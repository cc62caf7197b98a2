#pragma once
// The straight mover of enemies that cross the field in a line: far past the screen, then out of
// play, so a missed one never comes back.
#include "battle/damage/ObjectInit.h"
#include "battle/movement/PointerMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class Enemy_Motor_Direction : public engine::Behaviour {
public:
    struct Def {
        engine::Transform* body = nullptr;
    };
    void Apply(const Def& def) { body = def.body; }

    static constexpr float kDistance = 100.0f;

    // Turned so its right axis runs along the direction. The object itself when unset.
    engine::Ref<engine::Transform> body;
    engine::Ref<PointerMovement> movement;
    engine::Ref<ObjectInit> objectInit;

    void SetDirection(const engine::Vector3& direction);

    void Awake() override;
};
