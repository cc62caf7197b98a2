/*
 * A volley walks the muzzle list in order and ends at the first unset muzzle or failed shot;
 * bullets already launched keep flying.
 */
#include "opponents/bosses/actions/Boss5_RadianBulletAttack.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossShot.h"

void Boss5_RadianBulletAttack::Fire() {
    if (!BossSetUp::Has(*this, !posAttacks.empty(), "its muzzles")) return;
    const engine::Vector3 centre = transform().position();
    for (const engine::Ref<engine::Transform>& muzzle : posAttacks) {
        if (!BossSetUp::Has(*this, static_cast<bool>(muzzle), "a muzzle of its list")) return;
        // Outward in 3D, depth included, as the muzzle stands.
        const engine::Vector3 from = muzzle->position();
        // A muzzle offset by (3, 0, 4) gives (0.6, 0, 0.8), so the bullet aims at centre + (12, 0,
        // 16).
        const engine::Vector3 out = (from - centre).normalized();
        if (!BossShot::Fire(*this, bulletSource, from, damager(), layerTarget, centre + out * 20.0f)) return;
    }
}
