/*
 * Shakes a transform along its local y with a sine whose swing shrinks to nothing over the given
 * time.
 */
#include "battle/camera/CameraVibrate.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void CameraVibrate::Awake() {
    Instance = this;
    if (!cam) cam = &transform();
}

void CameraVibrate::Vibrate(float time) {
    CameraVibrate* self = Instance.Get();
    if (!self || !self->gameObject().activeInHierarchy()) return;
    // Stopping the running shake first keeps two routines from writing the same position.
    self->StopCoroutine("vibrate");
    self->StartCoroutine("vibrate", IEVibrate(self, time));
}

engine::Routine CameraVibrate::IEVibrate(CameraVibrate* self, float time) {
    float a = self->A;
    float t = 0.0f;
    while (t < time) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        t += dt;
        if (self->cam) self->cam->SetLocalPosition({0.0f, a * engine::Mathf::Sin(t * self->intensity * 10.0f), 0.0f});
        // The fade is linear: with A 1 and a time of 0.5, a frame of 0.1 takes off 0.2. A time of
        // zero or less never enters the loop, so nothing is divided by it.
        a -= self->A * dt / time;
    }
}
