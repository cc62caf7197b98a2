#include "arsenal/kit/AreaHit.h"

#include "arsenal/kit/TargetPick.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "engine/object/GameObject.h"

void AreaHit::Each(Base_FindTarget& area, const std::function<void(engine::GameObject&)>& fn) {
    std::vector<engine::GameObject*> inside = area.FindTargets();
    TargetPick::Unique(inside);
    // A hit may take a target out of play; the list was taken before any hit.
    std::vector<engine::Ref<engine::GameObject>> kept(inside.begin(), inside.end());
    for (const engine::Ref<engine::GameObject>& o : kept) {
        if (o) fn(*o.Get());
    }
}

int AreaHit::Shared(Base_FindTarget& area, Damager& packet) {
    int n = 0;
    Each(area, [&](engine::GameObject& o) {
        if (auto* damageable = o.GetComponent<IDamageable>()) {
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
        t += step;
        co_await engine::WaitForSeconds(step);
    }
}
