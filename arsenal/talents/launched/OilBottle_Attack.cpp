/*
 * Attack starts a coroutine that throws the bottles one by one, each loaded with packet, range and
 * burn time before Fire. Fire builds a curved path and gives it to PathMovement with Burst as the
 * callback. Burst copies the same values into a pooled Burn, starts it and switches the bottle
 * off.
 */
#include "arsenal/talents/launched/OilBottle_Attack.h"

#include "arsenal/kit/CurvedPath.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/projectiles/Burn.h"
#include "core/pools/PoolingManager.h"

void OilBottle::Awake() {
    pathMovement = GetComponent<PathMovement>();
    if (pathMovement) pathMovement->Speed = [] { return kSpeed; };
}

void OilBottle::Fire(const engine::Vector3& p) {
    std::vector<engine::Vector3> path = CurvedPath::Arc(transform().position(), p, kBend);
    // Added so that the path ends exactly on the target, whatever points Arc returns.
    path.push_back(p);
    if (!pathMovement) {
        Burst();
        return;
    }
    pathMovement->SetPath(std::move(path), 0.0f, [this] { Burst(); });
}

void OilBottle::Burst() {
    engine::GameObject* o = PoolingManager::GetObjectPooled(burnSource, transform().position());
    if (Burn* burn = o ? o->GetComponent<Burn>() : nullptr) {
        burn->damager = damager;
        burn->Range = Range;
        burn->timeLife = timeLife;
        // Comes last, once the patch has its packet, range and life.
        burn->Action();
    }
    gameObject().SetActive(false);
}

void OilBottle_Attack::OnLevel(int level) {
    SetActivate(true);
    maxLevel = level > 5;
    // The restart is left to OnAnyTalent instead of being done here.
    Read(database->countBottles, level, countBottle);
}

void OilBottle_Attack::Attack() { StartCoroutine(IEVolley(this)); }

engine::Routine OilBottle_Attack::IEVolley(OilBottle_Attack* self) {
    const int start = VolleyAngles::RandomDegree();
    // Start and count are fixed for the whole volley. If a new level changed the count halfway,
    // the remaining angles would be worked out for a different ring and the even spacing would be
    // lost.
    const int count = self->countBottle;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 from = self->transform().position();
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->oilBottleSource, from);
        OilBottle* bottle = o ? o->GetComponent<OilBottle>() : nullptr;
        if (!bottle) {
            engine::LogError("the oil bottle template has no OilBottle; the volley stops");
            co_return;
        }
        bottle->damager = self->damager();
        bottle->Range = self->maxLevel ? 1.0f : 0.5f;
        bottle->timeLife = self->timeLife();
        const float a = static_cast<float>(start + VolleyAngles::Ring(i, count));
        bottle->Fire(from + VolleyAngles::Direction(a) * self->radius);
        co_await engine::WaitForSeconds(kGap);
    }
}
