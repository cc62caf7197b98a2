/*
 * Closes a share of the gap to the offset goal each frame, 0.04 of it at a 0.02 s frame; from 0.5
 * s up the clamp puts the drone right on the goal.
 */
#include "arsenal/drones/Drone_FollowHero.h"

#include "engine/object/GameObject.h"
#include "arsenal/kit/Facing.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void Drone_FollowHero::LateUpdate() {
    const engine::Transform* followed = target.Get();
    if (!followed) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 goal = followed->position() + offset;
    const float t = engine::Mathf::Clamp01(kFactor * engine::Time::deltaTime());
    transform().SetPosition(at + (goal - at) * t);
    // Compared with the position after this frame's move.
    if (engine::Transform* figure = body.Get()) Facing::Mirror(*figure, followed->position().x - transform().position().x >= 0.0f);
}
