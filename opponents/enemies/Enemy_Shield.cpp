/*
 * Runs the standard attack loop and, on the attack animation's event, switches on the shield
 * component found in Awake.
 */
#include "opponents/enemies/Enemy_Shield.h"

void Enemy_Shield::Awake() {
    Enemy_Skill::Awake();
    immunity = GetComponent<Base_Shield>();
}

void Enemy_Shield::OnObjectInited() {
    StopAllCoroutines();
    StartCoroutine(IEStandard(skeletonAnimation, affect, stateAttack, 1, 0.0f, timeAttack));
}

void Enemy_Shield::OnAttackEvent() {
    if (Base_Shield* s = immunity.Get()) s->Shield(timeShield);
}
