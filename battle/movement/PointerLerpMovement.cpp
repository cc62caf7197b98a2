/*
 * Moves an object to a point and then back to a root in one coroutine, and calls the callback at
 * the end. Arrival is judged in x and y only, so a difference in depth cannot keep a leg from
 * finishing.
 */
#include "battle/movement/PointerLerpMovement.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace {
constexpr float kArrival = 0.1f;
// How much faster the way back gets every frame.
constexpr float kReturnAcceleration = 1.2f;

float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}
}  // namespace

void PointerLerpMovement::SetDestination(engine::Transform& root, const engine::Vector3& point,
                                         std::function<void()> callback) {
    // A move cut short here never reaches its callback.
    StopCoroutine(*move_);
    *move_ = StartCoroutine(IEMove(this, root, point, std::move(callback)));
}

engine::Routine PointerLerpMovement::IEMove(PointerLerpMovement* self, engine::Ref<engine::Transform> root,
                                            engine::Vector3 point, std::function<void()> callback) {
    engine::Transform& t = self->transform();
    while (Distance2D(t.position(), point) > kArrival) {
        engine::Vector3 p = t.position();
        // Each step covers a share of the remaining way: speed 5 at 0.02 seconds takes 10%, so 10
        // units become 9, then 8.1. The clamp prevents overshooting on a long frame.
        p = p + (point - p) * engine::Mathf::Clamp01(self->speed * engine::Time::deltaTime());
        p.z = 0.0f;
        t.SetPosition(p);
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    // A local copy gathers the acceleration, so the next throw starts again at the set speed.
    float s = self->speed;
    // A root that is gone ends the way back where the blade stands.
    while (root && Distance2D(t.position(), root->position()) > kArrival) {
        // The root's position is read on each pass, so the way back bends toward a moving root.
        t.SetPosition(engine::Vector3::MoveTowards(t.position(), root->position(), s * engine::Time::deltaTime()));
        s *= kReturnAcceleration;
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    if (callback) callback();
}
