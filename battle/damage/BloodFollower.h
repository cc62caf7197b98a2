#pragma once
// A health bar that trails its fighter with a little lag, joined to it by a stretched line. It
// leaves its parent to move on its own and goes back under it when the fighter is switched off,
// so it hides with the fighter and starts over when the fighter comes back.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class BloodFollower : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* connectObj = nullptr;
    };
    void Apply(const Def& def) { connectObj = def.connectObj; }

    engine::Ref<engine::GameObject> connectObj;
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;

    void OnEnable() override;
    void LateUpdate() override;
};
