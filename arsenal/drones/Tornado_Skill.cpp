/*
 * Answers the skeleton's event by releasing a ring of storms around the drone, sized and armed
 * from its stats.
 */
#include "arsenal/drones/Tornado_Skill.h"

#include "arsenal/drones/TornadoStorm.h"
#include "arsenal/kit/VolleyAngles.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/drones/TornadoDatabase.h"
#include "engine/object/GameObject.h"

void Tornado_Skill::AnimationState_Event(engine::TrackEntry&, const engine::SkeletonEventData&) {
    const Drone_Data* owner = data.Get();
    const engine::Vector3 from = transform().position();
    for (int i = 0;; ++i) {
        // Read again on each pass; with no drone or no stats the count is 0 and the loop ends
        // before any storm is taken.
        const TornadoData* stats = owner ? owner->Stats<TornadoData>() : nullptr;
        const int count = stats ? stats->countTornadoSkill : 0;
        if (i >= count) break;
        engine::GameObject* o = PoolingManager::GetObjectPooled(tornadoStormSource, from);
        auto* storm = o ? o->GetComponent<TornadoStorm>() : nullptr;
        // A failed spawn leaves a gap in the ring: the other angles depend on i and count alone.
        if (!storm) continue;
        storm->damager = SkillDamager(stats->damageSkill);
        storm->layerTarget = layerTarget;
        storm->Fire(from + VolleyAngles::Direction(static_cast<float>(VolleyAngles::Ring(i, count))));
    }
}
