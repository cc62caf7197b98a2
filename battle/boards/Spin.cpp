#include "battle/boards/Spin.h"

#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

namespace {

constexpr float kStep = 20.0f;
constexpr float kSpeedUp = 0.02f;
constexpr int kBrakeFrames = 200;
constexpr float kBrake = 0.005f;

int WholeDegrees(float value) {
    int degrees = static_cast<int>(value) % 360;
    if (degrees < 0) degrees += 360;
    return degrees;
}

// Both in whole degrees, 0 to 359.
int Apart(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return d > 180 ? 360 - d : d;
}

}  // namespace

void Spin::Apply(const Def& def) {
    pointer = def.pointer;
    speed = def.speed;
    direction = def.direction;
    timeLife = def.timeLife;
}

void Spin::SetAngle(float value) {
    current_ = value;
    const int degrees = WholeDegrees(value);
    if (engine::Transform* t = pointer.Get()) t->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
    onSpin.Invoke(degrees);
}

void Spin::Action(float target) {
    angle = target;
    // Set before the first frame of the turn, so a caller that waits on it never sees a pause.
    spining = true;
    StopAllCoroutines();
    StartCoroutine(IESpin(this));
}

void Spin::Skip() {
    StopAllCoroutines();
    SetAngle(angle);
    spining = false;
}

void Spin::OnDisable() { spining = false; }

engine::Routine Spin::IESpin(Spin* self) {
    self->spining = true;
    co_await engine::WaitForSecondsRealtime(0.5f);
    const float full = kStep * self->speed * static_cast<float>(self->direction);
    float a = self->current_;
    for (float s = 0.0f; s < 1.0f;) {
        s = std::min(1.0f, s + kSpeedUp);
        a += full * s;
        self->SetAngle(a);
        co_await engine::NextFrame();
    }
    for (float elapsed = 0.0f; elapsed < self->timeLife; elapsed += engine::Time::unscaledDeltaTime()) {
        a += full;
        self->SetAngle(a);
        co_await engine::NextFrame();
    }
    // Where braking must begin for the pointer to come to rest on the target.
    float braking = 0.0f;
    for (int k = 1; k <= kBrakeFrames; ++k) braking += full * (1.0f - kBrake * static_cast<float>(k));
    const float b = self->angle - braking;
    const int window = 2 * static_cast<int>(std::abs(full));
    while (Apart(WholeDegrees(a), WholeDegrees(b)) > window) {
        a += full;
        self->SetAngle(a);
        co_await engine::NextFrame();
    }
    a = b;
    for (int k = 1; k <= kBrakeFrames; ++k) {
        a += full * (1.0f - kBrake * static_cast<float>(k));
        // The sum drifts by rounding; the last step lands on the target itself.
        self->SetAngle(k == kBrakeFrames ? self->angle : a);
        co_await engine::NextFrame();
    }
    self->spining = false;
}
