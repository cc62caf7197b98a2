/*
 * Turns a block's physical contact into one hit: the touching object must be on a target layer and
 * carry a damage receiver, which then gets a packet built for that contact alone.
 */
#include "opponents/bosses/Boss2_IceController.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

void Boss2_IceController::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.collider) return;
    engine::GameObject& other = c.collider->gameObject();
    if (!GameExtension::EqualsLayer(other, layerTarget)) return;
    if (auto* damageable = other.GetComponent<IDamageable>()) {
        Damager hit{.damage = BossDamagerCaculate::GetValue(damage), .taker = this};
        damageable->TakeDamage(&hit);
    }
}
