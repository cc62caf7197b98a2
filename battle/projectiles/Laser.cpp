/*
 * Hands each entering collider to the shared hit and ignores its answer.
 */
#include "battle/projectiles/Laser.h"

#include "battle/projectiles/ProjectileHit.h"

void Laser::OnTriggerEnter2D(engine::Collider2D& other) { ProjectileHit::Hit(other, layerTarget, damager); }
