/*
 * The cast's animation event starts a routine that calls Freeze once a frame with a growing
 * radius. Freeze searches that radius, freezes and damages the targets not yet in `targets`, and
 * scales the ring object to match. The list is shared by these steps and emptied at the start of
 * each cast, so a target can be hit again by the next one.
 */
#include "arsenal/drones/Fronzy_Skill.h"

#include "engine/object/GameObject.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/IFreeze.h"
#include "core/tables/drones/FronzyDatabase.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

void Fronzy_Skill::Awake() {
    Drone_Skill::Awake();
    findTarget = GetComponent<Fronzy_Skill_FindTarget>();
}

void Fronzy_Skill::AnimationState_Event(engine::TrackEntry&, const engine::SkeletonEventData&) {
    StartCoroutine(IERing(this));
}

bool Fronzy_Skill::Reached(const engine::GameObject& o) const {
    for (const auto& t : targets) {
        if (t.Get() == &o) return true;
    }
    return false;
}

void Fronzy_Skill::Freeze(float radius) {
    const Drone_Data* owner = data.Get();
    const FronzyData* stats = owner ? owner->Stats<FronzyData>() : nullptr;
    if (Fronzy_Skill_FindTarget* finder = findTarget.Get(); finder && stats) {
        finder->Range = radius;
        for (engine::GameObject* o : finder->FindTargets()) {
            // Each search returns everything inside the radius, so a target reached earlier comes
            // back every frame; without this skip it would be hit on each.
            if (Reached(*o)) continue;
            if (auto* freeze = o->GetComponent<IFreeze>()) freeze->Freeze(stats->timeFreezeSkill);
            if (auto* damageable = o->GetComponent<IDamageable>()) {
                Damager packet = SkillDamager(stats->damageSkill);
                damageable->TakeDamage(&packet);
            }
            // Listed even if it can neither freeze nor take damage, so it is not examined again in
            // this cast.
            targets.emplace_back(o);
        }
    }
    // The scale is the radius just searched, so the picture grows in step with the reach. This
    // runs even without stats or a finder.
    if (engine::GameObject* ring = freezeObj.Get()) ring->transform().SetLocalScale(engine::Vector3(radius, radius, radius));
}

engine::Routine Fronzy_Skill::IERing(Fronzy_Skill* self) {
    self->targets.clear();
    const Drone_Data* owner = self->data.Get();
    const FronzyData* stats = owner ? owner->Stats<FronzyData>() : nullptr;
    const float goal = stats ? stats->rangeFreezeSkill : 0.0f;
    float r = 0.0f;
    if (engine::GameObject* ring = self->freezeObj.Get()) {
        // Shrunk before it is switched on, so the size left by the last cast never shows.
        ring->transform().SetLocalScale(engine::Vector3::zero);
        ring->SetActive(true);
    }
    // MoveTowards stops at the goal and never passes it, so this exact comparison can end the
    // loop. At a 0.02 s frame the radius grows by 0.2.
    while (r != goal) {
        self->Freeze(r);
        r = engine::Mathf::MoveTowards(r, goal, kGrowth * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(kShowAtFull);
    if (engine::GameObject* ring = self->freezeObj.Get()) ring->SetActive(false);
}
