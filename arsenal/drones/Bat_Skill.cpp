/*
 * Update keeps a target picked frame by frame, while the cast's animation event loads the shot
 * counter and starts the routine that runs it down. Each shot reads target, layers and stats
 * afresh, so a burst under way turns to a new target as soon as Update picks one.
 */
#include "arsenal/drones/Bat_Skill.h"

#include "engine/object/GameObject.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/drones/BatDataBase.h"
#include "engine/time/Random.h"

void Bat_Skill::Update() {
    Drone_FindTarget* finder = findTarget.Get();
    if (!finder) return;
    finder->Range = kRange;
    TargetPick::KeepOrNearest(target, *finder, finder->posCheck());
}

void Bat_Skill::AnimationState_Event(engine::TrackEntry&, const engine::SkeletonEventData&) {
    timeCast = kShots;
    StartCoroutine(IEFire(this));
}

engine::Routine Bat_Skill::IEFire(Bat_Skill* self) {
    // Zero still fires: a counter loaded with 10 shoots at 10 down to 0, eleven times.
    while (self->timeCast >= 0) {
        --self->timeCast;
        self->Shoot();
        co_await engine::WaitForSeconds(self->timedelay);
    }
}

void Bat_Skill::Shoot() {
    const engine::Vector3 from = transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, from);
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    const Drone_Data* owner = data.Get();
    const BatData* stats = owner ? owner->Stats<BatData>() : nullptr;
    const Drone_FindTarget* finder = findTarget.Get();
    bullet->layerTarget = finder ? finder->layerTarget : 0u;
    bullet->damager = SkillDamager(stats ? stats->damageSkill : 0.0f);
    const float r = engine::Random::Range(-kSpread, kSpread);
    const engine::GameObject* at = target.Get();
    // Without a target the aim is the drone's own position, so r alone, between -0.5 and 0.5,
    // gives the bullet its direction.
    const engine::Vector3 aim = at ? at->transform().position() : from;
    bullet->Fire(engine::Vector3(aim.x + r, aim.y, 0.0f));
}
