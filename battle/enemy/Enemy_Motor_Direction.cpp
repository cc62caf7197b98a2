/*
 * Turns an enemy along a direction and sends it to a far point, where it leaves play through its
 * ObjectInit or, without one, by being switched off.
 */
#include "battle/enemy/Enemy_Motor_Direction.h"

#include "engine/object/GameObject.h"

void Enemy_Motor_Direction::Awake() {
    if (!movement) movement = gameObject().GetComponent<PointerMovement>();
    if (!objectInit) objectInit = gameObject().GetComponent<ObjectInit>();
}

void Enemy_Motor_Direction::SetDirection(const engine::Vector3& direction) {
    (body ? *body : transform()).SetRight(direction);
    if (!movement) return;
    // The direction's length scales the trip: a unit vector gives 100 units.
    movement->SetDestination(transform().position() + direction * kDistance, [this] {
        if (objectInit) {
            objectInit->DestroyObject();
        } else {
            gameObject().SetActive(false);
        }
    });
}
