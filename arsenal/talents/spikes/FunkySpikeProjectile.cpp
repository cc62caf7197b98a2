/*
 * InitData arms a spike with its timers and packet, and until then Update does nothing. Each frame
 * moves the spike, runs the shot timer and then the life timer, which disarms it and switches it
 * off. Every bullet gets its own scaled packet from damager().
 */
#include "arsenal/talents/spikes/FunkySpikeProjectile.h"

#include "arsenal/kit/BulletHeadogVehicle.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void FunkySpikeProjectile::Awake() {
    Weapon_Attack::Awake();
    database = FetchTalent<FunkySpikeDatabase>(TalentID::funkySpike);
}

void FunkySpikeProjectile::InitData(int level, float ratio, const Damager& packet) {
    levelShoot = level;
    ratioDamage = ratio;
    activate = true;
    // Without a table both timers start at zero, so the first Update shoots once and then ends the
    // spike.
    timimgShoot = database ? database->timeShootEachProjectile : 0.0f;
    timimgAlive = database ? database->timeLife : 0.0f;
    _damager = packet;
}

Damager FunkySpikeProjectile::damager() {
    // Scaling a clone keeps _damager unchanged from bullet to bullet. With base damage 10 and
    // ratio 1.5 the spike is armed with 15, and each bullet carries 22.5 rather than a growing
    // value.
    Damager packet = _damager.Clone();
    packet.damage *= ratioDamage;
    return packet;
}

void FunkySpikeProjectile::Update() {
    if (!activate) return;
    const float dt = engine::Time::deltaTime();
    transform().SetPosition(transform().position() + transform().up() * (speed * dt));
    timimgShoot -= dt;
    // Checked before the life timer, so a shot due in the spike's last frame is still fired. The
    // timer restarts at the full interval without carrying over the overshoot, so a long frame
    // gives one shot, not several.
    if (timimgShoot <= 0.0f) {
        Attack();
        timimgShoot = database ? database->timeShootEachProjectile : 0.0f;
    }
    timimgAlive -= dt;
    if (timimgAlive <= 0.0f) {
        activate = false;
        gameObject().SetActive(false);
    }
}

void FunkySpikeProjectile::Attack() {
    activate = true;
    ShootRing(directionLv1);
    if (levelShoot == 2) {
        ShootRing(directionLv2);
        engine::Log::Write(engine::LogLevel::Debug, "shoot lv 2");
    } else {
        engine::Log::Write(engine::LogLevel::Debug, "shoot lv 1");
    }
}

void FunkySpikeProjectile::ShootRing(const std::vector<engine::Ref<engine::GameObject>>& ring) {
    const engine::Vector3 at = transform().position();
    const float life = database ? database->timeLifeEachBulletOfProjectile : 0.0f;
    for (const engine::Ref<engine::GameObject>& anchor : ring) {
        if (!anchor) continue;
        engine::GameObject* o = PoolingManager::GetObjectPooled(bullet, at);
        auto* shot = o ? o->GetComponent<BulletHeadogVehicle>() : nullptr;
        // A missing anchor skips one bullet, but a failed spawn ends the whole ring.
        if (!shot) return;
        o->transform().SetRotation(anchor->transform().rotation());
        shot->damager = damager();
        // Written after the pool woke it, so it holds on the copy's first use too.
        shot->time = life;
    }
}
