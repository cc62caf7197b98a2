/*
 * Fires the whole ring or nothing: the muzzle list is checked first, then each index becomes a
 * direction and goes to the overload that launches one bullet. That overload is public and can be
 * called without the ring's check, so it tests its index and muzzle again.
 */
#include "opponents/bosses/actions/Boss10_RadianBulletAttack.h"

#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/actions/BossShot.h"

void Boss10_RadianBulletAttack::Fire() {
    bool complete = posAttacks.size() >= static_cast<std::size_t>(kBullets);
    for (std::size_t i = 0; complete && i < static_cast<std::size_t>(kBullets); ++i) complete = static_cast<bool>(posAttacks[i]);
    // A ring with a gap would read as a safe lane the designers never meant.
    if (!BossSetUp::Has(*this, complete, "six muzzles")) return;
    for (int i = 0; i < kBullets; ++i) Fire(BossAim::Direction(static_cast<float>(i * 60)), i);
}

void Boss10_RadianBulletAttack::Fire(const engine::Vector2& direction, int index) {
    if (index < 0 || index >= static_cast<int>(posAttacks.size()) || !posAttacks[static_cast<std::size_t>(index)]) {
        BossSetUp::Error(*this, "six muzzles");
        return;
    }
    const engine::Vector3 centre = transform().position();
    // The target point is measured from the boss's centre while the bullet starts at the muzzle,
    // so a muzzle's own offset changes the flight line.
    BossShot::Fire(*this, bulletSource, posAttacks[static_cast<std::size_t>(index)]->position(), damager(), layerTarget,
                   {centre.x + direction.x * 15.0f, centre.y + direction.y * 15.0f, centre.z});
}
