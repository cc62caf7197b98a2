/*
 * Unlike a shot aimed at the hero, each direction comes from where the muzzle sits around the
 * boss. The first unset muzzle or failed shot ends the volley.
 */
#include "opponents/bosses/actions/Boss7_RadianBulletAttack.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/actions/BossShot.h"

void Boss7_RadianBulletAttack::Fire() {
    // Played before the checks, so it sounds even if no bullet leaves.
    PlaySound();
    if (!BossSetUp::Has(*this, !posAttacks.empty(), "its muzzles")) return;
    const engine::Vector3 centre = transform().position();
    for (const engine::Ref<engine::Transform>& muzzle : posAttacks) {
        if (!BossSetUp::Has(*this, static_cast<bool>(muzzle), "a muzzle of its list")) return;
        const engine::Vector3 from = muzzle->position();
        // Depth is ignored: a muzzle offset by (3, 4) gives (0.6, 0.8) and a target at centre +
        // (12, 16).
        const engine::Vector2 out = BossAim::Toward(centre, from);
        if (!BossShot::Fire(*this, bulletSource, from, damager(), layerTarget,
                            {centre.x + out.x * 20.0f, centre.y + out.y * 20.0f, centre.z})) {
            return;
        }
    }
}
