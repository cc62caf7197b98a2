/*
 * Runs the rain as one coroutine that drops arrows, deals the area's damage and sleeps a step,
 * until the duration is used up. Range, damage and duration have to be set before Action, which
 * starts it.
 */
#include "arsenal/heroes/woodie/BulletRain.h"

#include <cmath>

#include "arsenal/heroes/woodie/ArrowArea.h"
#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/VolleyAngles.h"
#include "core/pools/PoolingManager.h"
#include "engine/time/Random.h"

void BulletRain::Action() {
    // A second call restarts the rain instead of running two loops that would both deal damage.
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

engine::Routine BulletRain::IEAction(BulletRain* self) {
    if (self->rangeObj) self->rangeObj->transform().SetLocalScale(engine::Vector3(self->Range, self->Range, self->Range));
    float t = 0.0f;
    // A duration of 0.25 gives three steps, at 0, 0.1 and 0.2; zero gives none.
    while (t < self->duration) {
        const engine::Vector3 centre = self->transform().position();
        for (int i = 0; i < kArrows; ++i) {
            const int a = VolleyAngles::RandomDegree();
            const float r = engine::Random::Range(0.0f, self->Range);
            const engine::Vector3 landing = centre + VolleyAngles::Direction(static_cast<float>(a)) * (r * 0.5f);
            engine::GameObject* o =
                PoolingManager::GetObjectPooled(self->arrowSource, landing + engine::Vector3(0.0f, kDropHeight, 0.0f));
            if (auto* arrow = o ? o->GetComponent<ArrowArea>() : nullptr) {
                // The random delay, within one step, keeps the five arrows from falling together.
                arrow->Fire(landing, engine::Random::Range(0.0f, kStep));
            }
        }
        AreaHit::Fresh(*self, [self] { return Damager{.damage = self->damage, .taker = self}; });
        co_await engine::WaitForSeconds(kStep);
        t += kStep;
    }
    self->gameObject().SetActive(false);
}
