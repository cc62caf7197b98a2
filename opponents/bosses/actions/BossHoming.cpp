#include "opponents/bosses/actions/BossHoming.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAimedShot.h"
#include "opponents/bosses/projectiles/BulletTarget.h"

void BossHoming::Fire(BossAimedShot& move, engine::Transform* muzzle) {
    if (!BossSetUp::Has(move, muzzle != nullptr, "its muzzle")) return;
    if (!BossSetUp::Has(move, static_cast<bool>(move.bulletSource), "its bullet template")) return;
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    engine::GameObject* shot = PoolingManager::GetObjectPooled(move.bulletSource, muzzle->position());
    BulletTarget* bullet = shot ? shot->GetComponent<BulletTarget>() : nullptr;
    if (!bullet) {
        if (shot) shot->SetActive(false);
        BossSetUp::Error(move, "a bullet template with a BulletTarget");
        return;
    }
    bullet->damager = move.damager();
    bullet->layerTarget = move.layerTarget;
    bullet->Fire(hero->transform());
}
