/*
 * Steers an enemy by giving its mover a point just ahead of its heading each frame while the
 * heading turns toward the target. SetTarget supplies the target as a function, so every Chase
 * reads a fresh position. The mover gets its speed back through a function too, so a freeze, stun
 * or death takes effect without a new order.
 */
#include "battle/enemy/Enemy_Motor.h"

#include <cmath>

#include "core/helpers/Quaternion2D.h"
#include "core/state/GameSetup.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void Enemy_Motor::Awake() {
    if (!movement) movement = gameObject().GetComponent<CharacterPointerMovement>();
    affect = gameObject().GetComponent<Enemy_Affect>();
    data = gameObject().GetComponent<Base_Data>();
    if (GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel != GameLevel::normal) speedWithHardLevel = 1.2f;
}

engine::Transform& Enemy_Motor::Heading() {
    engine::Transform* turning = body.Get();
    return turning ? *turning : transform();
}

// A product, so a single zero stops the enemy: frozen, dead, or without a Base_Data. A speed of 2
// on a hard level with slowWithStage gives 0.5 * 1.2 * 2 * 0.8 = 0.96.
float Enemy_Motor::speedCurrent() const {
    const float alive = data && data->isLife() ? 1.0f : 0.0f;
    const float frozen = affect && affect->IsFreeze() ? 0.0f : 1.0f;
    return speedMultiWithStage * alive * speedWithHardLevel * speed * frozen * (slowWithStage ? 0.8f : 1.0f);
}

void Enemy_Motor::SetTarget(std::function<engine::Vector3()> newTarget, std::function<void()> newCallback) {
    target = std::move(newTarget);
    callback = std::move(newCallback);
    if (!target) {
        if (movement) movement->Stop();
        return;
    }
    Chase();
}

void Enemy_Motor::Update() {
    if (isStun) {
        speed = 0.01f;
        // Counts frames, not seconds, so a stun is shorter at a higher frame rate. The fifth
        // update restores the speed before it chases.
        if (++timeStun >= kStunFrames) EndStun();
    }
    if (target) Chase();
}

void Enemy_Motor::Chase() {
    CharacterPointerMovement* mover = movement.Get();
    if (!mover) return;
    // Calls the function unchecked; both SetTarget and Update test it before coming here.
    const engine::Vector3 p = target();
    const engine::Vector3 at = transform().position();
    const float d = engine::Vector3::Distance(at, p);
    if (isLongRangeAtk) {
        if (d <= distanceAllowCast) {
            mover->speed = 0.0f;
            // For a ranged enemy canMove is rewritten on every chase, so the value from Def
            // doesn't last.
            canMove = false;
        } else {
            canMove = true;
        }
    }
    const engine::Vector3 to(p.x - at.x, p.y - at.y, 0.0f);
    // Within 0.1 units the direction is too short to aim by, so no new step or turn is made.
    if (to.magnitude() > 0.1f && canMove) {
        // The rush doubles the mover's base speed, which the speed function then scales like any
        // other step.
        mover->speed = isRush && d <= kRushDistance ? 2.0f : 1.0f;
        // Left alone when it already reads this motor's speed: assigning it anew every frame
        // gave the same function at a price.
        const auto* speedOf = mover->speedDynamic.target<SpeedOf>();
        if (!speedOf || speedOf->motor != this) mover->speedDynamic = SpeedOf{this};
        // A frozen or dead enemy doesn't turn either.
        if (speedCurrent() > 0.0f) {
            engine::Transform& heading = Heading();
            // The goal is one unit along the heading, not the target itself, which is what makes
            // the enemy run in a curve.
            mover->SetDestination(at + heading.right(), callback, 1.0f);
            const float angle = std::atan2(to.y, to.x) * engine::Mathf::Rad2Deg;
            const engine::Quaternion aim = Quaternion2D::AngleAboutZ(angle);
            // Turns by a share of the remaining angle: speedRotate 2 at 0.02 s a frame covers 4
            // percent of it, so the turn slows as it closes in.
            heading.SetRotation(engine::Quaternion::Lerp(heading.rotation(), aim, speedRotate * engine::Time::deltaTime()));
        }
    }
    // Outside the movement check, so an enemy standing to cast still faces its target.
    if (engine::Transform* skin = bodyEnemy.Get()) Face(*skin, p.x > at.x);
}

void Enemy_Motor::Face(engine::Transform& body, bool right) { Quaternion2D::Mirror(body, right); }

void Enemy_Motor::Stun() {
    // A stun on a stunned enemy starts the count again; the speed to come back to stays the
    // designers' one, not the pinned one.
    if (!isStun) *speedBeforeStun_ = speed;
    isStun = true;
    timeStun = 0;
}

void Enemy_Motor::EndStun() {
    isStun = false;
    timeStun = 0;
    speed = *speedBeforeStun_;
}

void Enemy_Motor::OnDisable() {
    if (isStun) EndStun();
}
