#pragma once
// From stage 8 on the play camera widens its view by a fifth over the first wave, slowly enough
// that the player hardly notices, and keeps it so.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class CameraZoom : public engine::Behaviour {
public:
    static constexpr int kFirstStage = 8;

    engine::Ref<engine::Camera> cameraView;
    float sizeRoot = 0.0f;
    float sizeMax = 0.0f;

    // The size the view is heading for at this point of the run.
    float TargetSize() const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
