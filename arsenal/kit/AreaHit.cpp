/*
 * Turns a finder's result into one call per object and builds the hits on that walk. The hit
 * functions look up IDamageable on each object, pass the packet by pointer and count only the
 * objects that have one. IEPulse stands apart: it is a timer that repeats whatever beat it is
 * given.
 */
#include "arsenal/kit/AreaHit.h"

#include "arsenal/kit/ContactHit.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace {
// The list comes by value because Unique thins it in place: an object found through three
// colliders stays once.
void EachOf(std::vector<engine::GameObject*> inside, const std::function<void(engine::GameObject&)>& fn) {
    TargetPick::Unique(inside);
    // A hit may take a target out of play; the list was taken before any hit.
    std::vector<engine::Ref<engine::GameObject>> kept(inside.begin(), inside.end());
    for (const engine::Ref<engine::GameObject>& o : kept) {
        if (o) fn(*o.Get());
    }
}
}  // namespace

void AreaHit::Each(Base_FindTarget& area, const std::function<void(engine::GameObject&)>& fn) {
    EachOf(area.FindTargets(), fn);
}

void AreaHit::Each(Collider_FindTarget& area, const std::function<void(engine::GameObject&)>& fn) {
    EachOf(area.FindTargets(), fn);
}

int AreaHit::Cut(Collider_FindTarget& area, Damager& packet, const engine::TemplateRef& hitSource) {
    int n = 0;
    Each(area, [&](engine::GameObject& o) {
        // The effect is placed before the damage, while the target is still where it was struck.
        // An object without IDamageable gets the effect too but is not counted.
        ContactHit::Mark(hitSource, o, o.GetComponent<engine::Collider2D>());
        if (auto* damageable = o.GetComponent<IDamageable>()) {
            damageable->TakeDamage(&packet);
            ++n;
        }
    });
    return n;
}

int AreaHit::Shared(Base_FindTarget& area, Damager& packet) {
    int n = 0;
    Each(area, [&](engine::GameObject& o) {
        if (auto* damageable = o.GetComponent<IDamageable>()) {
            // One packet serves the whole walk, so anything a target writes into it is seen by the
            // next.
            damageable->TakeDamage(&packet);
            ++n;
        }
    });
    return n;
}

int AreaHit::Fresh(Base_FindTarget& area, const std::function<Damager()>& packet) {
    int n = 0;
    Each(area, [&](engine::GameObject& o) {
        if (auto* damageable = o.GetComponent<IDamageable>()) {
            // Built only once an IDamageable is found, so `packet` runs exactly as often as the
            // returned count.
            Damager own = packet();
            damageable->TakeDamage(&own);
            ++n;
        }
    });
    return n;
}

engine::Routine AreaHit::IEPulse(float timeLife, float step, std::function<void()> beat) {
    float t = 0.0f;
    while (t < timeLife) {
        beat();
        if (step <= 0.0f) co_return;
        // `t` adds up steps, not measured time: a life of 1 with a step of 0.3 beats at 0, 0.3,
        // 0.6 and 0.9, then 1.2 ends it. A life of 0 never beats.
        t += step;
        co_await engine::WaitForSeconds(step);
    }
}
