#include "opponents/bosses/actions/BossShot.h"

#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"

bool BossShot::Fire(const engine::Component& move, const engine::TemplateRef& source, const engine::Vector3& from,
                    const Damager& damager, std::uint32_t layerTarget, const engine::Vector3& point) {
    if (!BossSetUp::Has(move, static_cast<bool>(source), "its bullet template")) return false;
    engine::GameObject* shot = PoolingManager::GetObjectPooled(source, from);
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet) {
        if (shot) shot->SetActive(false);
        BossSetUp::Error(move, "a bullet template with a Bullet");
        return false;
    }
    bullet->damager = damager;
    bullet->layerTarget = layerTarget;
    bullet->Fire(point);
    return true;
}
