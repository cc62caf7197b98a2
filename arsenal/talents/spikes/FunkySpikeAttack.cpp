/*
 * Turns the talent level into a volley of pooled spikes that share one starting point but each
 * take their own direction. Every spike is armed through InitData with the rings it may shoot, the
 * ratio and a packet, and from then on runs by itself.
 */
#include "arsenal/talents/spikes/FunkySpikeAttack.h"

#include "arsenal/talents/spikes/FunkySpikeProjectile.h"
#include "core/pools/PoolingManager.h"

namespace {
struct Phase {
    int spikes;
    int levelShoot;
};
// Levels below 1 count as 1, which covers the initial levelTalent of 0; from level 4 on the phase
// no longer changes.
Phase PhaseOf(int level) {
    if (level <= 1) return {1, 1};
    if (level == 2) return {2, 1};
    if (level == 3) return {2, 2};
    return {3, 2};
}
}  // namespace

void FunkySpikeAttack::OnLevel(int level) {
    levelTalent = level;
    if (level > 5) super = true;
    SetActivate(true);
    Read(database->damageRatioLevel, level, ratioDamage);
}

void FunkySpikeAttack::Attack() {
    SetActivate(true);
    const Phase phase = PhaseOf(levelTalent);
    CreateProjectTilePhase(phase.spikes, phase.levelShoot);
}

void FunkySpikeAttack::CreateProjectTilePhase(int count, int levelShoot) {
    // A volley of 3 needs four anchors: 0 to 2 for the directions and 3 for the start. Passing
    // this check also keeps every index in the loop within bounds.
    if (static_cast<int>(directionShoot.size()) <= count || !directionShoot[static_cast<std::size_t>(count)]) {
        engine::LogError("'{}' has {} spike anchors; a volley of {} needs {}", gameObject().name, directionShoot.size(),
                         count, count + 1);
        return;
    }
    const engine::Vector3 start = directionShoot[static_cast<std::size_t>(count)]->transform().position();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(super ? spikeSuper : spike, start);
        auto* projectile = o ? o->GetComponent<FunkySpikeProjectile>() : nullptr;
        // Spikes already armed in this volley stay in flight.
        if (!projectile) {
            engine::LogError("the spike template has no FunkySpikeProjectile; the volley stops");
            return;
        }
        if (const engine::GameObject* anchor = directionShoot[static_cast<std::size_t>(i)].Get()) {
            o->transform().SetRotation(anchor->transform().rotation());
        }
        projectile->InitData(levelShoot, ratioDamage, damager());
    }
}
