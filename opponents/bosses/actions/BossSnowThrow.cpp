/*
 * Turns one aim into a fan of snowballs. Each Fire call measures the muzzle-to-hero direction
 * once, then every entry of angles_ rotates that same direction for a ball of its own.
 */
#include "opponents/bosses/actions/BossSnowThrow.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/projectiles/BulletSnow.h"

void BossSnowThrow::Fire() {
    if (!BossSetUp::Has(*this, static_cast<bool>(posAttack), "its muzzle")) return;
    const engine::Vector3 from = posAttack->position();
    const engine::Vector3 hero = HeroPosition();
    direction = engine::Vector2(hero.x - from.x, hero.y - from.y);
    for (float degrees : angles_) {
        BulletSnow* snow = BossSetUp::Take<BulletSnow>(*this, bulletSource, from);
        // A template that yields no snowball ends the whole throw, since the remaining balls would
        // use the same one.
        if (!snow) return;
        snow->damager = damager();
        snow->layerTarget = layerTarget;
        const float a = degrees * 0.017453292f;
        // A plane rotation, counter-clockwise for positive angles: (1, 0) turned by 90 degrees
        // becomes (0, 1).
        engine::Vector2 turned(direction.x * std::cos(a) - direction.y * std::sin(a),
                               direction.x * std::sin(a) + direction.y * std::cos(a));
        const float length = turned.magnitude();
        // With the hero on the muzzle there is no direction to normalise, so the ball's target is
        // the muzzle point itself.
        turned = length <= 1e-5f ? engine::Vector2::zero : turned / length;
        snow->Fire({from.x + turned.x * 20.0f, from.y + turned.y * 20.0f, 0.0f});
        PlaySound();
    }
}
