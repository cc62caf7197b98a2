/*
 * Runs each homing as a coroutine that reads the target's position plus the offset anew every
 * frame, turns the object and steps toward it. Speed and offset are read live, so an Apply in
 * mid-flight counts from the next step.
 */
#include "battle/movement/TargetMovement.h"

#include "core/helpers/Quaternion2D.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace {
constexpr float kArrival = 0.1f;
}

void TargetMovement::SetTarget(engine::Transform& target, std::function<void()> callback) {
    StartCoroutine(IEHoming(this, target, std::move(callback)));
}

engine::Routine TargetMovement::IEHoming(TargetMovement* self, engine::Ref<engine::Transform> target,
                                         std::function<void()> callback) {
    engine::Transform& t = self->transform();
    // A target that is gone ends the homing where the object stands.
    while (engine::Transform* goal = target.Get()) {
        const engine::Vector3 aim = goal->position() + self->offset;
        const engine::Vector3 p = t.position();
        // Arrival and turning use x and y alone, so a difference in z delays neither.
        const engine::Vector2 d(aim.x - p.x, aim.y - p.y);
        if (d.magnitude() <= kArrival) {
            // Runs on arrival only; a vanished target ends the loop without it.
            if (callback) callback();
            co_return;
        }
        t.SetRotation(Quaternion2D::FromToRotation(engine::Vector2::up, d));
        t.SetPosition(engine::Vector3::MoveTowards(p, aim, self->speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}
