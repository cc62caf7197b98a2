/*
 * Passes what enters the active box to ProjectileHit with the box's layers and packet.
 */
#include "arsenal/vehicles/VehicleCatBoxDamge.h"

#include "battle/projectiles/ProjectileHit.h"
#include "engine/object/GameObject.h"

void VehicleCatBoxDamge::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy()) return;
    ProjectileHit::Hit(other, layerTarget, damager);
}
