/*
 * The parameterless Fire spreads the angles over the circle and the other overload launches one
 * bullet for each.
 */
#include "opponents/bosses/actions/Boss4_RadiusBullets.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/actions/BossShot.h"

void Boss4_RadiusBullets::Fire() {
    if (countFire <= 0) return;
    // Integer division drops fractions: 10 bullets step by 36 degrees, while 7 start at 0, 51 and
    // 102.
    for (int i = 0; i < countFire; ++i) Fire(BossAim::Direction(static_cast<float>(i * 360 / countFire)));
}

void Boss4_RadiusBullets::Fire(const engine::Vector2& direction) {
    const engine::Vector3 centre = transform().position();
    BossShot::Fire(*this, bulletSource, centre, damager(), layerTarget,
                   {centre.x + direction.x * 20.0f, centre.y + direction.y * 20.0f, centre.z});
}
