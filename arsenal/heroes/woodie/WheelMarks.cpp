/*
 * Turns the emitter's start rotation each frame to match the direction from the emitter to `head`.
 */
#include "arsenal/heroes/woodie/WheelMarks.h"

#include "arsenal/kit/Facing.h"
#include "engine/math/Mathf.h"

void WheelMarks::Awake() { particle = GetComponent<engine::ParticleSystem>(); }

float WheelMarks::SignedAngleFromUp(const engine::Vector2& direction) {
    const engine::Vector2 up = engine::Vector2::up;
    const float angle = engine::Vector2::Angle(direction, up);
    // Angle has no sign, so the cross product supplies it: direction (1, 0) gives 90 and (-1, 0)
    // gives -90.
    return engine::Vector2::Cross(direction, up) < 0.0f ? -angle : angle;
}

void WheelMarks::Update() {
    engine::ParticleSystem* emitter = particle.Get();
    if (!emitter || !head) return;
    const engine::Vector2 direction = Facing::Toward(transform().position(), head->transform().position());
    emitter->startRotation = engine::MinMax(SignedAngleFromUp(direction) * engine::Mathf::Deg2Rad);
}
