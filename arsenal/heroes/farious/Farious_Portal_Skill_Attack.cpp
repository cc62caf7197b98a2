/*
 * Fires bullets at a steady interval while the gate is enabled: Update keeps the nearest target,
 * and a coroutine started in OnEnable calls Attack, which shoots at it.
 */
#include "arsenal/heroes/farious/Farious_Portal_Skill_Attack.h"

#include "arsenal/kit/TargetPick.h"
#include "battle/projectiles/Bullet.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"

void Farious_Portal_Skill_Attack::OnEnable() {
    isActive = true;
    StartCoroutine(IEShoot(this));
}

// IEShoot tests this flag after each wait, so its loop ends without another shot.
void Farious_Portal_Skill_Attack::OnDisable() { isActive = false; }

engine::Routine Farious_Portal_Skill_Attack::IEShoot(Farious_Portal_Skill_Attack* self) {
    while (self->isActive) {
        // The first shot comes before any wait, perhaps before Update has chosen a target.
        self->Attack();
        co_await engine::WaitForSeconds(self->timedelay);
    }
}

void Farious_Portal_Skill_Attack::Update() {
    PortalFindTarget* finder = findTarget.Get();
    if (!finder) return;
    finder->Range = range;
    TargetPick::KeepOrNearest(target, *finder, GameExtension::ToPosition2D(transform().position()));
}

void Farious_Portal_Skill_Attack::Attack() {
    PortalFindTarget* finder = findTarget.Get();
    const engine::Vector3 at = posAttack ? posAttack->transform().position() : transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, at);
    auto* shot = o ? o->GetComponent<Bullet>() : nullptr;
    if (!shot) return;
    // Without a finder the bullet keeps the layers it came with from the pool.
    if (finder) shot->layerTarget = finder->layerTarget;
    shot->damager = damager();
    // Fire takes a point: with no target, that is one unit from the bullet along the gate's right.
    shot->Fire(target ? target->transform().position() : shot->transform().position() + transform().right());
}
