/*
 * Shows the bite's picture at the dog, then hurts what its finder reaches.
 */
#include "arsenal/vehicles/Vehicle_DogSupportAttack.h"

#include "arsenal/kit/AreaHit.h"
#include "core/pools/PoolingManager.h"

void Vehicle_DogSupportAttack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    biteSource = def.biteSource;
    circleCollider = def.circleCollider;
    stateAttack = def.stateAttack;
}

void Vehicle_DogSupportAttack::Strike() {
    if (biteSource) PoolingManager::GetObjectPooled(biteSource, transform().position());
    Magnetic_FindTarget* around = findTarget.Get();
    if (!around) return;
    // Set before the hit, which works through this same finder; without a finder the picture still
    // shows but nothing is hurt.
    around->Range = kBite;
    AreaHit::Fresh(*around, [this] { return damager(); });
}
