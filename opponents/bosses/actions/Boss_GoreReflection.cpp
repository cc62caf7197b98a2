/*
 * After the wind-up a single loop moves the boss frame by frame, with t counting only the frames
 * that move it. Before each step a ray looks for a wall ahead; a hit pauses the loop, picks a new
 * direction and then lets the same charge go on, so pauses lengthen the move without using up
 * kLength.
 */
#include "opponents/bosses/actions/Boss_GoreReflection.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

float Boss_GoreReflection::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 15.0f;
}

void Boss_GoreReflection::Play(const char* state) {
    if (engine::Animator* a = anim.Get()) a->Play(state);
}

engine::Vector2 Boss_GoreReflection::DirectionTo(const engine::Vector3& target) const {
    const engine::Vector3 b = transform().position();
    const engine::Vector2 d(target.x - b.x, target.y - b.y);
    const float length = d.magnitude();
    // Standing on the target gives zero, not a division by zero; the boss then stays in place
    // while t runs on.
    return length <= 0.00001f ? engine::Vector2::zero : d / length;
}

void Boss_GoreReflection::Step(const engine::Vector2& direction, float t) {
    const float left = kLength - t;
    // Full speed until 2 s remain, then a straight fall: at t = 5 one second is left, the factor
    // is 0.5 and the boss moves at 10 units a second.
    const float factor = left > 2.0f ? 1.0f : left * 0.5f;
    const engine::Vector2 move = direction * (kSpeed * engine::Time::deltaTime() * factor);
    engine::Vector3 p = transform().position();
    p.x += move.x;
    p.y += move.y;
    transform().SetPosition(p);
}

engine::Routine Boss_GoreReflection::IEAction() {
    lookAtPlayer = true;
    co_await engine::WaitForSeconds(2.0f);
    const engine::Vector3 target = HeroPosition();
    lookAtPlayer = false;
    Play("angry");
    co_await engine::WaitForSeconds(1.0f);
    Play("attack");
    co_await engine::WaitForSeconds(0.5f);
    float t = 0.0f;
    engine::Vector2 direction = DirectionTo(target);
    for (;;) {
        if (t >= kLength) {
            Play("attack");
            co_return;
        }
        t += engine::Time::deltaTime();
        const engine::Vector3 b = transform().position();
        // Grows with the body's radius, so the boss stops before its centre gets to the wall: a
        // radius of 2 looks 3 units ahead.
        const float reach = (col ? col->radius() : 0.0f) * 1.5f;
        if (engine::Physics2D::Raycast({b.x, b.y}, direction, reach, layerWall)) {
            // Fixed before the half-second turn, so the charge goes to where the hero was when the
            // wall was met.
            direction = DirectionTo(HeroPosition());
            lookAtPlayer = true;
            co_await engine::WaitForSeconds(0.5f);
            lookAtPlayer = false;
            if (engine::Animator* a = anim.Get()) a->Play("gore", 0, 0.0f);
            co_await engine::WaitForSeconds(0.3f);
        }
        Step(direction, t);
        co_await engine::NextFrame();
    }
}
