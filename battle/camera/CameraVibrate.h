#pragma once
// The play camera's shake on impacts: a fading up-and-down swing of the shaken transform. A new
// shake always restarts from the full amplitude.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class CameraVibrate : public engine::Behaviour {
public:
    struct Def {
        float A = 1.0f;
        float intensity = 1.0f;
    };
    void Apply(const Def& def) {
        A = def.A;
        intensity = def.intensity;
    }

    static inline engine::Ref<CameraVibrate> Instance;

    // The transform shaken; the object's own when unset.
    engine::Ref<engine::Transform> cam;
    float A = 1.0f;
    float intensity = 1.0f;

    // Does nothing without a camera shake in the scene.
    static void Vibrate(float time);

    void Awake() override;

private:
    static engine::Routine IEVibrate(CameraVibrate* self, float time);
};
