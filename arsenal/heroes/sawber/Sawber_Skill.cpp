/*
 * Runs the skill as two named coroutines: one launches rings without end, the other starts it,
 * waits out the skill time and stops it by name. Duration and saw count come from the hero's
 * current stats, and without Sawber's stats both are 0.
 */
#include "arsenal/heroes/sawber/Sawber_Skill.h"

#include <cmath>

#include "arsenal/heroes/sawber/SawBumerang.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/hero/Hero_Data.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/heroes/SawberDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace {
constexpr const char* kSkill = "Sawber_Skill.skill";
constexpr const char* kRings = "Sawber_Skill.rings";

const SawberData* Stats(const Hero_Data* owner) {
    return owner ? dynamic_cast<const SawberData*>(owner->currentData.get()) : nullptr;
}
}  // namespace

float Sawber_Skill::timeAction() const {
    const SawberData* stats = Stats(data.Get());
    return stats ? stats->timeMainSkill : 0.0f;
}

int Sawber_Skill::countSaw() const {
    const SawberData* stats = Stats(data.Get());
    return stats ? stats->countSawMainSkill : 0;
}

void Sawber_Skill::Action() {
    Hero_Skill::Action();
    // Both names are stopped because the rings are a coroutine of their own: ending only the timer
    // would leave the old rings flying beside the new ones, with nothing timing them.
    StopCoroutine(kSkill);
    StopCoroutine(kRings);
    StartCoroutine(kSkill, IESkill(this));
}

void Sawber_Skill::Ring(float phi) {
    const engine::Vector3 from = transform().position();
    // Read anew for each ring, so a change of stats during the skill shows in the next one.
    const int n = countSaw();
    for (int i = 0; i < n; ++i) {
        const float theta = phi + VolleyAngles::Radians(static_cast<float>(VolleyAngles::Ring(i, n)));
        engine::GameObject* o = PoolingManager::GetObjectPooled(sawSource, from);
        auto* saw = o ? o->GetComponent<SawBumerang>() : nullptr;
        if (!saw) continue;
        saw->layerTarget = layerTarget;
        saw->damager = damager();
        saw->Fire(transform(), from + engine::Vector3(std::cos(theta), std::sin(theta), 0.0f) * kRadius);
    }
}

engine::Routine Sawber_Skill::IESkill(Sawber_Skill* self) {
    self->StartCoroutine(kRings, IERings(self));
    co_await engine::WaitForSeconds(self->timeAction());
    self->StopCoroutine(kRings);
}

engine::Routine Sawber_Skill::IERings(Sawber_Skill* self) {
    float phi = 0.0f;
    for (;;) {
        // Adds a single frame's time per ring, not the 0.5 s between rings: with a 0.02 s frame
        // the ring turns 5 * 0.02 = 0.1 radians, about 6 degrees.
        phi += kTurn * engine::Time::deltaTime();
        self->Ring(phi);
        co_await engine::WaitForSeconds(kStep);
    }
}
