/*
 * Moves the summon in one of two ways, chosen by `detectPos`. While it is true, Update draws the
 * summon toward its place by the hero; MoveToAttack steps it toward a target instead and clears
 * the flag. Neither method sets the flag again, so following resumes only once a caller does.
 */
#include "arsenal/heroes/vobeo/VoBeoAutoMove.h"

#include <algorithm>

#include "arsenal/kit/Facing.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/time/Time.h"

void VoBeoAutoMove::MoveToAttack(const engine::Vector3& d) {
    if (bodyHero) Facing::Mirror(bodyHero->transform(), d.x >= 0.0f);
    transform().SetPosition(transform().position() + d * (engine::Time::deltaTime() * kWalk));
    detectPos = false;
}

void VoBeoAutoMove::Update() {
    if (!detectPos) return;
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const engine::Vector3 place = hero->transform().position() + offset;
    const engine::Vector3 pos = transform().position();
    const engine::Vector2 heading = Facing::Toward(oldPos, pos);
    if (bodyHero) Facing::Mirror(bodyHero->transform(), heading.x >= 0.0f);
    if (body && heading.sqrMagnitude() > 0.0f) {
        const float angle = engine::Vector2::SignedAngle(engine::Vector2{0.0f, 1.0f}, heading);
        engine::Transform& b = body->transform();
        b.SetRotation(engine::Quaternion::Lerp(b.rotation(), Quaternion2D::AboutZ(angle),
                                               std::clamp(kTurn * engine::Time::deltaTime(), 0.0f, 1.0f)));
    }
    if (engine::Vector2{place.x - pos.x, place.y - pos.y}.magnitude() > rangeMove) {
        // Saved only when a step is taken, so a summon at rest keeps the heading of its last step.
        oldPos = pos;
        // A frame of 0.02 s closes 6% of the gap; the clamp stops a long frame from overshooting
        // the place.
        transform().SetPosition(engine::Vector3::Lerp(pos, place, std::clamp(kFollow * engine::Time::deltaTime(), 0.0f, 1.0f)));
    }
}
