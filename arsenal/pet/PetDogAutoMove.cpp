/*
 * Chasing and turning along the path walked exclude each other through detectPos: MoveToAttack
 * clears it, and Update does nothing until it is set again.
 */
#include "arsenal/pet/PetDogAutoMove.h"

#include <algorithm>

#include "arsenal/kit/Facing.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

void PetDogAutoMove::MoveToAttack(const engine::Vector3& d) {
    if (engine::GameObject* skeleton = bodyHero.Get()) Facing::Mirror(skeleton->transform(), d.x >= 0.0f);
    // d is the whole gap, so 4 units at a 0.02 s frame close by 0.12.
    transform().SetPosition(transform().position() + d * (kChase * engine::Time::deltaTime()));
    detectPos = false;
}

void PetDogAutoMove::Update() {
    if (!detectPos) return;
    const engine::Vector2 m = Facing::Toward(oldPos, transform().position());
    if (engine::GameObject* skeleton = bodyHero.Get()) Facing::Mirror(skeleton->transform(), m.x >= 0.0f);
    // A zero step has no direction, so the body keeps its rotation.
    if (m == engine::Vector2::zero) return;
    if (engine::GameObject* turning = body.Get()) {
        const float angle = engine::Vector2::SignedAngle(engine::Vector2::up, m);
        Facing::EaseTo(turning->transform(), Quaternion2D::AboutZ(angle), kTurn);
    }
}
