#include "battle/movement/PointerMovement.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"

void PointerMovement::SetDestination(const engine::Vector3& point, std::function<void()> callBack) {
    goal = point;
    isMove = true;
    moveComplete = std::move(callBack);
    const engine::Vector3 p = transform().position();
    const engine::Vector2 d(point.x - p.x, point.y - p.y);
    direction = d.magnitude() < 1e-5f ? engine::Vector2::zero : d.normalized();
}

void PointerMovement::Update() {
    if (!isMove) return;
    const engine::Vector3 from = transform().position();
    if ((goal - from).sqrMagnitude() < 1e-10f) {
        isMove = false;
        // A new destination set by the callback replaces this one, callback and all.
        std::function<void()> done = moveComplete;
        if (done) done();
        return;
    }
    engine::Vector3 to = engine::Vector3::MoveTowards(from, goal, speed * engine::Time::deltaTime());
    if (useBlock) {
        if (engine::RaycastHit2D hit = engine::Physics2D::Linecast({from.x, from.y}, {to.x, to.y}, layerBlock)) {
            // It stays moving, so it waits at the obstacle while the goal lies behind it.
            to = engine::Vector3(hit.point.x, hit.point.y, 0.0f);
        }
    }
    if (next) next(to);
    transform().SetPosition(to);
}
