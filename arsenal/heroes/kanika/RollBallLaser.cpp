/*
 * Ties a turning coroutine to the time the object is enabled, starting it in OnEnable and stopping
 * it on disable or destruction; the derived ring also loads its lasers' packets on waking.
 */
#include "arsenal/heroes/kanika/RollBallLaser.h"

#include "arsenal/heroes/kanika/Kanika_Attack.h"
#include "battle/projectiles/Laser.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

void RollBallLaser::OnEnable() { turning = StartCoroutine(IETurn(this)); }

void RollBallLaser::OnDisable() { StopCoroutine(turning); }

void RollBallLaser::OnObjectDestroyed() { StopCoroutine(turning); }

engine::Routine RollBallLaser::IETurn(RollBallLaser* self) {
    for (;;) {
        while (self->attack && self->attack->IsAttacking()) co_await engine::NextFrame();
        engine::Transform& t = self->transform();
        // Scaling by the frame time keeps the speed independent of the frame rate: 250 degrees per
        // second over a 0.02 s frame adds 5 degrees.
        t.SetLocalRotation(t.localRotation() *
                           engine::Quaternion::Euler({0.0f, 0.0f, self->degreesPerSecond * engine::Time::deltaTime()}));
        co_await engine::NextFrame();
    }
}

void RollBallLaserSkill::Awake() {
    RollBallLaser::Awake();
    for (const engine::Ref<engine::GameObject>& ball : ballsList) {
        Laser* laser = ball ? ball->GetComponentInChildren<Laser>(true) : nullptr;
        if (laser) laser->damager = Damager{.damage = damage, .taker = this};
    }
}
