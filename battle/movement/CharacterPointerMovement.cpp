/*
 * Moves an object toward a stored point in LateUpdate until it is within distanceStop, then runs
 * the callback once and goes idle. SetDestination replaces the point, callback and speed factor
 * together.
 */
#include "battle/movement/CharacterPointerMovement.h"

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void CharacterPointerMovement::Awake() { rig = GetComponent<engine::Rigidbody2D>(); }

void CharacterPointerMovement::SetDestination(const engine::Vector3& pos, std::function<void()> cb, float up) {
    point = pos;
    callback = std::move(cb);
    speedUp = up;
    isMoving = true;
}

// The three factors multiply: speed 2, a dynamic factor of 0.5 and a speedUp of 3 give 3 units per
// second.
float CharacterPointerMovement::s() const { return speed * (speedDynamic ? speedDynamic() : 1.0f) * speedUp; }

void CharacterPointerMovement::LateUpdate() {
    if (!isMoving) return;
    if (engine::Vector3::Distance(transform().position(), point) > distanceStop) {
        const float step = s() * engine::Time::deltaTime();
        const engine::Vector2 target(point.x, point.y);
        if (engine::Rigidbody2D* body = rig.Get()) {
            body->MovePosition(engine::Vector2::MoveTowards(body->position(), target, step));
        } else {
            // Without a rigid body the transform is moved directly, keeping its own z.
            const engine::Vector3 p = transform().position();
            const engine::Vector2 to = engine::Vector2::MoveTowards({p.x, p.y}, target, step);
            transform().SetPosition({to.x, to.y, p.z});
        }
        return;
    }
    // The arrival ends the move even when the callback set a new one: enemies set their next
    // step from their own update, not from here.
    std::function<void()> done = callback;
    // A copy is run because the callback may call SetDestination, which overwrites the stored
    // function.
    if (done) done();
    isMoving = false;
}
