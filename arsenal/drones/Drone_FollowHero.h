#pragma once
// Keeps the drone beside what it follows (the hero): one unit to the left, one up and two toward
// the camera, eased in after every frame's updates so the drone trails a moving hero a little.
// Its figure faces the followed object.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Drone_FollowHero : public engine::Behaviour {
public:
    struct Def {
        engine::Transform* body = nullptr;
    };
    void Apply(const Def& def) { body = def.body; }

    static constexpr engine::Vector3 offset{-1.0f, 1.0f, -2.0f};
    static constexpr float kFactor = 2.0f;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> body;

    void SetFollow(engine::GameObject& followed) { target = &followed.transform(); }

    void LateUpdate() override;
};
