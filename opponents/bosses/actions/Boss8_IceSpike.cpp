/*
 * BeginAction keeps the pooled marker in a field so that Fire, called later by the animation's
 * event, can hide it and start the spikes.
 */
#include "opponents/bosses/actions/Boss8_IceSpike.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/projectiles/IceSpike_Boss8.h"

void Boss8_IceSpike::BeginAction() {
    warning = PoolingManager::GetObjectPooled(warningObj, transform().position());
}

void Boss8_IceSpike::Fire() {
    PlaySound();
    // Hidden before the spikes are taken, so it goes even when none are available.
    if (engine::GameObject* marker = warning.Get()) marker->SetActive(false);
    IceSpike_Boss8* spikes = BossSetUp::Take<IceSpike_Boss8>(*this, bulletSource, transform().position());
    if (!spikes) return;
    spikes->damager = damager();
    spikes->layerTarget = layerTarget;
    spikes->Fire();
}
