#pragma once
// The marks Woodie's wheels leave: each frame the emitter's new marks are turned to lie along
// the line from the emitter to `head`, the way the hero drives.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

class WheelMarks : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* head = nullptr;
    };
    void Apply(const Def& def) { head = def.head; }

    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::ParticleSystem> particle;

    // Degrees from the up axis, negative when `direction` turns clockwise from it.
    static float SignedAngleFromUp(const engine::Vector2& direction);

    void Awake() override;
    void Update() override;
};
