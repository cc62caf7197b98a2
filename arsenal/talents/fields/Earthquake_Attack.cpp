/*
 * A level change reads the numbers from the table and restarts the attack. Each attack then starts
 * a coroutine that, once per count, shows a pooled blast scaled to the range and strikes through
 * the finder.
 */
#include "arsenal/talents/fields/Earthquake_Attack.h"

#include "arsenal/kit/AreaHit.h"
#include "core/pools/PoolingManager.h"

void Earthquake_Attack::Awake() {
    TalentWeapon::Awake();
    findTarget = GetComponent<Earthquake_FindTarget>();
    if (!findTarget) engine::LogError("'{}' has an earthquake but no Earthquake_FindTarget", gameObject().name);
}

void Earthquake_Attack::OnLevel(int level) {
    Read(database->ranges, level, range);
    Read(database->counts, level, count);
    Read(database->ratioDamages, level, ratioDamage);
    SetActivate(true);
    ResetAttack();
}

void Earthquake_Attack::Attack() { StartCoroutine(IEQuake(this)); }

engine::Routine Earthquake_Attack::IEQuake(Earthquake_Attack* self) {
    for (int i = 0; i < self->count; ++i) {
        if (i > 0) co_await engine::WaitForSeconds(kGap);
        // A null from the pool costs only the picture: the hit below goes through the finder and
        // still lands.
        if (engine::GameObject* blast = PoolingManager::GetObjectPooled(self->earthquakeSource, self->transform().position())) {
            blast->transform().SetLocalScale(engine::Vector3::one * self->range);
        }
        if (Earthquake_FindTarget* finder = self->findTarget.Get()) {
            // Set anew for every blast, so a level gained between two blasts changes the later
            // ones.
            finder->Range = self->range;
            AreaHit::Fresh(*finder, [self] { return self->damager(); });
        }
    }
}
