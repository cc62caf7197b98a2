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
    if (engine::GameObject* marker = warning.Get()) marker->SetActive(false);
    if (!BossSetUp::Has(*this, static_cast<bool>(bulletSource), "its spike ring template")) return;
    engine::GameObject* ring = PoolingManager::GetObjectPooled(bulletSource, transform().position());
    IceSpike_Boss8* spikes = ring ? ring->GetComponent<IceSpike_Boss8>() : nullptr;
    if (!spikes) {
        if (ring) ring->SetActive(false);
        BossSetUp::Error(*this, "a spike ring template with an IceSpike_Boss8");
        return;
    }
    spikes->damager = damager();
    spikes->layerTarget = layerTarget;
    spikes->Fire();
}
