/*
 * TakeDamage chooses its path by whether the chain still has a segment: with one left it lowers
 * health itself, otherwise the base class handles the hit.
 */
#include "opponents/enemies/Enemy_Knots_TakeDamage.h"

#include "battle/damage/Damager.h"
#include "engine/sequence/Waits.h"

void Enemy_Knots_TakeDamage::Awake() {
    Base_TakeDamage::Awake();
    enemy_Knots = GetComponent<Enemy_Knots>();
}

void Enemy_Knots_TakeDamage::TakeDamage(Damager* damager) {
    Base_Data* health = data.Get();
    // A hit during the wait before IEHeal stops here, so it cannot shed a second segment.
    if (!health || !health->isLife()) return;
    Enemy_Knots* chain = enemy_Knots.Get();
    if (!chain || !chain->hasKnot()) {
        Base_TakeDamage::TakeDamage(damager);
        return;
    }
    if (damager == nullptr) return;
    health->SetHpCurrent(health->hp - damager->damage);
    if (health->isLife()) return;
    chain->RemoveKnot();
    StartCoroutine(IEHeal());
}

engine::Routine Enemy_Knots_TakeDamage::IEHeal() {
    co_await engine::WaitForSeconds(kHeal);
    if (Base_Data* health = data.Get()) health->SetHpCurrent(health->maxHp);
}
