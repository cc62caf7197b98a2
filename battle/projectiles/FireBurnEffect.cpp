/*
 * Filters each entering collider by the layer mask, then asks its object for IBurn; one without it
 * is left alone.
 */
#include "battle/projectiles/FireBurnEffect.h"

#include "battle/damage/IBurn.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void FireBurnEffect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!GameExtension::EqualsLayer(other, layerTarget)) return;
    if (auto* burn = other.gameObject().GetComponent<IBurn>()) burn->Burn(2.0f);
}
