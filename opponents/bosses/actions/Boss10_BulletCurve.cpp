/*
 * Fires one curved bullet per call, filling in its packet, target layers, blast range and bend
 * before launch.
 */
#include "opponents/bosses/actions/Boss10_BulletCurve.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/projectiles/BulletCurve.h"

void Boss10_BulletCurve::Fire() {
    if (count >= kMuzzles) count = 0;
    const std::size_t index = static_cast<std::size_t>(count);
    if (!BossSetUp::Has(*this, index < posAttacks.size() && posAttacks[index], "four muzzles")) return;
    BulletCurve* bullet = BossSetUp::Take<BulletCurve>(*this, bulletSource, posAttacks[index]->position());
    if (!bullet) return;
    bullet->damager = damager();
    bullet->layerTarget = layerTarget;
    bullet->Range = kBlast;
    // Muzzles 0 and 2 bend by 4, muzzles 1 and 3 by -4.
    bullet->curve = (count % 2 == 0 ? 1.0f : -1.0f) * kBend;
    bullet->Fire(HeroPosition());
    // Reached only after a shot, so a failed one leaves the same muzzle next.
    ++count;
    PlaySound();
}
