/*
 * Damages an area that widens step by step. Fire resets Range and restarts IEAction, which grows
 * Range before each search, so the first check uses 2.8 units and the fifth 6.0.
 */
#include "opponents/bosses/projectiles/IceSpike_Boss8.h"

#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

engine::Vector2 IceSpike_Boss8::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void IceSpike_Boss8::Fire() {
    Range = kStart;
    // Two routines running together would both grow the same Range.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

engine::Routine IceSpike_Boss8::IEAction() {
    for (int step = 0; step < kSteps; ++step) {
        Range += kGrowth;
        for (engine::GameObject* target : FindTargets()) {
            if (auto* damageable = target->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
        }
        co_await engine::WaitForSeconds(0.1f);
    }
}
