/*
 * Update watches the distance to the hero and starts the attack animation; OnAttackEvent then
 * deals the damage, shows the effect and removes the enemy. The explosive flag is set when the
 * animation starts and cleared in OnObjectInited, so later frames do not restart the attack.
 */
#include "opponents/enemies/Enemy_Explosive.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/ObjectInit.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"

void Enemy_Explosive::Awake() {
    Enemy_Skill::Awake();
    findTarget = GetComponent<Enemy_Explosive_FindTarget>();
    data = GetComponent<Base_Data>();
}

void Enemy_Explosive::Update() {
    // A fallen enemy plays its death, not its blast.
    if (explosive || (data && data->hp <= 0.0f)) return;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const engine::Vector3 me = transform().position();
    const engine::Vector3 at = hero->transform().position();
    // Depth is left out, so a difference in z cannot hold the trigger back. At exactly 3 units it
    // does not go off yet.
    if (engine::Vector2::Distance({me.x, me.y}, {at.x, at.y}) >= kTrigger) return;
    explosive = true;
    PlayOnce(skeletonAnimation.Get(), stateAttack, 1, 0.0f);
}

void Enemy_Explosive::OnAttackEvent() {
    // A late event on a switched-off enemy must not blast again.
    if (!gameObject().activeInHierarchy()) return;
    if (Enemy_Explosive_FindTarget* search = findTarget.Get()) {
        // The search component defaults to 3 units, so it is widened to 5 just before use.
        search->Range = kBlast;
        for (engine::GameObject* target : search->FindTargets()) {
            Damager packet = damager();
            if (auto* d = target->GetComponent<IDamageable>()) d->TakeDamage(&packet);
        }
    }
    if (engine::GameObject* fx = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        fx->transform().SetLocalScale(engine::Vector3::one * kBlast);
    }
    if (auto* init = GetComponent<ObjectInit>()) {
        init->DestroyObject();
    } else {
        gameObject().SetActive(false);
    }
}
