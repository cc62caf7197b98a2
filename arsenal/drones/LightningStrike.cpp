/*
 * Fire starts the beam and sets its jump count anew for each shot; damage then waits for the
 * animation's hit event.
 */
#include "arsenal/drones/LightningStrike.h"

#include "engine/object/GameObject.h"
#include "engine/animation/AnimationEvent.h"

void LightningStrike::Fire(const engine::Transform& rootAt, engine::GameObject& to) {
    ChainBeam::Fire(rootAt, to);
    spread = kSpread;
}

void LightningStrike::OnAnimationEvent(const engine::AnimationEvent& e) {
    if (e.Is(kHitEvent)) TakeDamage();
}
