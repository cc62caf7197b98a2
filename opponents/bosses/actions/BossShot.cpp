/*
 * Takes a bullet from the pool, gives it packet and target layers, and only then fires it; a false
 * return means nothing was launched.
 */
#include "opponents/bosses/actions/BossShot.h"

#include "battle/projectiles/Bullet.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"

bool BossShot::Fire(const engine::Component& move, const engine::TemplateRef& source, const engine::Vector3& from,
                    const Damager& damager, std::uint32_t layerTarget, const engine::Vector3& point) {
    Bullet* bullet = BossSetUp::Take<Bullet>(move, source, from);
    if (!bullet) return false;
    bullet->damager = damager;
    bullet->layerTarget = layerTarget;
    bullet->Fire(point);
    return true;
}
