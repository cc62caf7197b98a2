/*
 * Update keeps the target current every frame, so the cast's animation event can fire at once
 * without a search of its own.
 */
#include "arsenal/drones/Craze_Skill.h"

#include "engine/object/GameObject.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/drones/CrazeDatabase.h"

void Craze_Skill::Update() {
    Drone_FindTarget* finder = findTarget.Get();
    if (!finder) return;
    finder->Range = kRange;
    TargetPick::KeepOrNearest(target, *finder, finder->posCheck());
}

void Craze_Skill::AnimationState_Event(engine::TrackEntry&, const engine::SkeletonEventData&) {
    const engine::GameObject* at = target.Get();
    // Checked before the pool is asked, so a cast without a target takes no shell out.
    if (!at) return;
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletObj, transform().position());
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    const Drone_Data* owner = data.Get();
    const CrazeData* stats = owner ? owner->Stats<CrazeData>() : nullptr;
    // These layers come from Apply, not from the finder, so a change to the finder's layers does
    // not reach the shell.
    bullet->layerTarget = layerTarget;
    bullet->damager = SkillDamager(stats ? stats->damageSkill : 0.0f);
    bullet->Fire(at->transform().position());
}
