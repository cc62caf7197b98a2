#include "opponents/bosses/actions/Boss_MatrixBullet.h"

#include "core/pools/PoolingManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Random.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/projectiles/MatrixBullet.h"

float Boss_MatrixBullet::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 10.0f;
}

engine::Routine Boss_MatrixBullet::IEAction() {
    if (!BossSetUp::Has(*this, static_cast<bool>(bulletSource), "its ring template")) co_return;
    for (int i = 0; i < countBullet; ++i) {
        if (engine::GameObject* copy = PoolingManager::GetObjectPooled(bulletSource, transform().position())) {
            copy->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)));
            if (auto* ring = copy->GetComponent<MatrixBullet>()) {
                ring->layerTarget = layerTarget;
                ring->damager = damager();
                ring->Fire();
            } else {
                copy->SetActive(false);
                BossSetUp::Error(*this, "a ring template with a MatrixBullet");
                co_return;
            }
        }
        co_await engine::WaitForSeconds(kGap);
    }
}
