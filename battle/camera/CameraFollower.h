#pragma once
// The play camera's rig: it stands still until the player first touches the screen, then eases
// toward the hero, keeping its view inside the map.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class CameraFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camView;
    engine::Bounds bounds;
    bool hasBounds = false;
    bool activate = false;

    // Where the rig stands to show `target` with the view inside the map.
    engine::Vector3 Clamp(const engine::Vector3& target) const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
