/*
 * Each frame the companion glides toward the hero's position plus its offset and turns by its last
 * move, measured from oldPos.
 */
#include "battle/allies/Hero_Auto.h"

#include <algorithm>

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/time/Time.h"

namespace {
constexpr float kFollow = 10.0f;
constexpr float kAtPlace = 0.1f;
constexpr float kStillSqr = 1e-10f;
}  // namespace

// oldPos stays behind, so the next Update takes the jump for a move and turns that way.
void Hero_Auto::SetImediatePosition() {
    if (engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) transform().SetPosition(hero->transform().position() + offset);
}

void Hero_Auto::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const engine::Vector3 place = hero->transform().position() + offset;
    const engine::Vector3 pos = transform().position();
    // At 0.02 s a frame this closes a fifth of the gap; from 0.1 s on it is 1, which lands on the
    // place without overshooting.
    const float blend = std::clamp(kFollow * engine::Time::deltaTime(), 0.0f, 1.0f);

    const engine::Vector2 step{pos.x - oldPos.x, pos.y - oldPos.y};
    // Keeps a zero step from being normalized.
    if (step.sqrMagnitude() >= kStillSqr) {
        const engine::Vector2 heading = step.normalized();
        if (bodyHero) bodyHero->transform().SetLocalRotation(engine::Quaternion::Euler(0, heading.x >= 0.0f ? 180.0f : 0.0f, 0));
        if (body) {
            const float angle = engine::Vector2::SignedAngle(engine::Vector2{0.0f, 1.0f}, heading);
            engine::Transform& b = body->transform();
            b.SetRotation(engine::Quaternion::Lerp(b.rotation(), Quaternion2D::AboutZ(angle), blend));
        }
    }
    if (engine::Vector2{place.x - pos.x, place.y - pos.y}.magnitude() > kAtPlace) {
        // Kept while resting in place, so the body can finish turning to its last heading.
        oldPos = pos;
        transform().SetPosition(engine::Vector3::Lerp(pos, place, blend));
    }
}
