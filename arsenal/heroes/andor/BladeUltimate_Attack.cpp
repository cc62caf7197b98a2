/*
 * Turns each attack into a timed burst of slashes. OnLevel copies the level's numbers and switches
 * the weapon on; Attack starts IEBurst, which clears activate when it begins and sets it again at
 * its end. The coroutine reads the fields as it goes, so a level gained in mid-burst alters the
 * slashes still to come.
 */
#include "arsenal/heroes/andor/BladeUltimate_Attack.h"

#include "arsenal/heroes/andor/Andor_Skill.h"
#include "battle/projectiles/Slash.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"

void BladeUltimate_Attack::Awake() {
    TalentWeapon::Awake();
    skill = gameObject().GetComponentInParent<Andor_Skill>(true);
}

void BladeUltimate_Attack::OnLevel(int level) {
    activate = true;
    Read(database->sizes, level, sizeChainSaw);
    Read(database->ranges, level, rangeChainSaw);
    Read(database->timeSpawns, level, timeSpawn);
    Read(database->durations, level, duration);
}

void BladeUltimate_Attack::Attack() { StartCoroutine(IEBurst(this)); }

engine::Routine BladeUltimate_Attack::IEBurst(BladeUltimate_Attack* self) {
    // Not active while it bursts: the attack loop waits for the end before the next one.
    self->activate = false;
    float elapsed = 0.0f;
    int k = 0;
    // A spawn gap of 0 would throw the whole burst in one frame forever.
    while (elapsed < self->duration && self->timeSpawn > 0.0f) {
        // The wait comes first, so the first slash leaves one gap after the start. A duration of 2
        // with a gap of 0.5 gives four slashes, at 0.5, 1, 1.5 and 2 s.
        co_await engine::WaitForSeconds(self->timeSpawn);
        elapsed += self->timeSpawn;
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->bladeUltimateSource, self->transform().position());
        if (auto* slash = o ? o->GetComponent<Slash>() : nullptr) {
            slash->damager = self->damager();
            slash->layerTarget = self->layerTarget;
            slash->Range = self->rangeChainSaw;
            slash->size = self->sizeChainSaw;
            // Measured counter-clockwise from straight up: 0, 100, 200, 300, then 40 degrees. The
            // angles repeat after 18 slashes, when 1800 degrees make five full turns.
            const engine::Vector3 dir = engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>((100 * k) % 360)) *
                                        engine::Vector3(0.0f, 1.0f, 0.0f);
            slash->Fire(engine::Vector2(dir.x, dir.y) * kSlashReach);
        }
        // Counts failed spawns too, so a missing slash leaves its angle empty.
        ++k;
    }
    self->activate = true;
}
