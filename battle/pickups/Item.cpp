/*
 * Moves a picked item in two phases, told apart by the collect flag. Pick stores the collector and
 * the hop point; Update eases to that point, then chases the collector's current position, and on
 * arrival runs onUse and Use before switching the object off. OnEnable clears the state of the
 * previous life, so an override has to call it.
 */
#include "battle/pickups/Item.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace {
constexpr float kReach = 0.2f;
constexpr float kStartSpeed = 1.0f;
constexpr float kAcceleration = 100.0f;
constexpr float kTopSpeed = 20.0f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, v.y, 0.0f}; }
}  // namespace

void Item::Pick(engine::Transform& collector) {
    if (picked) return;
    picked = true;
    target = &collector;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 toCollector = collector.position() - own;
    // Touching the collector already: no hop direction to speak of, so no hop.
    posBounce = toCollector.magnitude() < 1e-5f ? own : own - toCollector.normalized() * distanceBounce;
}

void Item::OnEnable() {
    picked = false;
    collect = false;
    target = nullptr;
}

void Item::Update() {
    if (!picked) return;
    engine::Transform* goal = target.Get();
    // The collector went away (a fallen hero swapped out): the item stays where it is, pickable
    // again by whoever comes next.
    if (!goal) {
        picked = false;
        collect = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 own = Flat(transform().position());
    if (!collect) {
        const engine::Vector3 hop = Flat(posBounce);
        const float left = engine::Vector3::Distance(own, hop);
        if (left > kReach) {
            // The speed shrinks with the distance left: at a distanceBounce of 1.5 it starts at 10
            // units per second and is 5 with 0.75 to go.
            transform().SetPosition(engine::Vector3::MoveTowards(own, hop, dt * (left / distanceBounce * 10.0f)));
            return;
        }
        collect = true;
        s = kStartSpeed;
    }
    const engine::Vector3 end = Flat(goal->position());
    if (engine::Vector3::Distance(own, end) > kReach) {
        transform().SetPosition(engine::Vector3::MoveTowards(own, end, s * dt));
        // Raised after the step, so at 0.02 s a frame the speeds run 1, 3, 5 and so on up to 20.
        s = std::min(s + kAcceleration * dt, kTopSpeed);
        return;
    }
    if (onUse) onUse(gameObject());
    Use();
    gameObject().SetActive(false);
}
