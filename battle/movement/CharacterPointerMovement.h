#pragma once
// The rigid-body mover of enemies and boss attacks: toward a point, stopping within a distance.
// It moves after the frame's updates, so whoever set the point this frame is heard first.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class CharacterPointerMovement : public engine::Behaviour {
public:
    struct Def {
        float speed = 1.0f;
        float distanceStop = 0.0f;
    };
    void Apply(const Def& def) {
        speed = def.speed;
        distanceStop = def.distanceStop;
    }

    float speed = 1.0f;
    float distanceStop = 0.0f;
    // A factor on the speed; 1 when unset.
    std::function<float()> speedDynamic;
    engine::Ref<engine::Rigidbody2D> rig;
    std::function<void()> callback;
    engine::Vector3 point;
    bool isMoving = false;
    float speedUp = 1.0f;

    void SetDestination(const engine::Vector3& pos, std::function<void()> callback = {}, float speedUp = 1.0f);
    void Stop() { isMoving = false; }

    bool moving() const { return speed > 0.0f && isMoving; }
    bool action() const { return isMoving; }
    float s() const;

    void Awake() override;
    void LateUpdate() override;
};
