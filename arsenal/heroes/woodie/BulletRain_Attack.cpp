/*
 * Places a rain area ahead of the hero, toward the gun's target, and starts it with the level's
 * size and duration. OnLevel loads those values, and Attack leaves the work to a coroutine that
 * acts one frame later.
 */
#include "arsenal/heroes/woodie/BulletRain_Attack.h"

#include "arsenal/heroes/woodie/BulletRain.h"
#include "arsenal/heroes/woodie/Woodie_Attack.h"
#include "core/pools/PoolingManager.h"

void BulletRain_Attack::OnLevel(int level) {
    activate = true;
    Read(database->sizes, level, sizeBulletRain);
    Read(database->durations, level, duration);
}

void BulletRain_Attack::Attack() { StartCoroutine(IERain(this)); }

engine::Routine BulletRain_Attack::IERain(BulletRain_Attack* self) {
    self->activate = false;
    co_await engine::NextFrame();
    const Woodie_Attack* gun = self->woodie_Attack.Get();
    // The target is read after the frame's wait; if there is none, this attack makes no rain, yet
    // `activate` is still restored below.
    if (gun && gun->target) {
        const engine::Vector3 at = self->transform().position();
        const engine::Vector3 toward = gun->target->transform().position() - at;
        const engine::Vector3 place = at + toward.normalized() * kAhead;
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->bulletRainSource, place);
        if (auto* rain = o ? o->GetComponent<BulletRain>() : nullptr) {
            // Action scales the area by Range and starts the loop, so the values go in before it.
            rain->layerTarget = self->layerTarget;
            rain->damage = self->damager().damage;
            rain->duration = self->duration;
            rain->Range = self->sizeBulletRain;
            rain->Action();
        }
    }
    self->activate = true;
}
