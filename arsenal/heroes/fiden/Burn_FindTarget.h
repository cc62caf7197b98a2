#pragma once
// The fire strikes' search: whatever is within 10 of the weapon and on the play camera's screen.
#include "battle/damage/Base_FindTarget.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class Burn_FindTarget : public Base_FindTarget {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) { layerTarget = def.layerTarget; }

    static constexpr float kRange = 10.0f;

    engine::Ref<engine::Camera> camView;

    engine::Vector2 posCheck() const override;
    float range() const override { return kRange; }
    bool AcceptTarget(engine::GameObject* target) override;
    // Strictly inside the camera's view: a point on its edge is off screen. Nothing is on screen
    // without a camera.
    bool OnScreen(const engine::Vector3& point) const;

    void Start() override;
};
