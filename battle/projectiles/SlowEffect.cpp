/*
 * Passes each entering collider through the layer mask, then slows the object behind it if that
 * carries an ISlow.
 */
#include "battle/projectiles/SlowEffect.h"

#include "battle/damage/ISlow.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

void SlowEffect::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!GameExtension::EqualsLayer(other, layerTarget)) return;
    if (auto* slow = other.gameObject().GetComponent<ISlow>()) slow->Slow(1.0f, 2.0f);
}
