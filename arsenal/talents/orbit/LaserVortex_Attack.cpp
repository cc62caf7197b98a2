/*
 * Each volley restarts one shared angle and one shrinking distance share. Update derives every
 * laser's position from those two values, then switches the parent off once the share is used up.
 * A level change hands each laser its packet and scale, and the hitting itself happens in the
 * lasers' own trigger contacts.
 */
#include "arsenal/talents/orbit/LaserVortex_Attack.h"

#include <cmath>

#include "arsenal/kit/VolleyAngles.h"
#include "battle/projectiles/ProjectileHit.h"
#include "engine/time/Time.h"

void LaserVortex::OnTriggerEnter2D(engine::Collider2D& other) { ProjectileHit::Hit(other, layerTarget, damager); }

void LaserVortex_Attack::Start() {
    TalentWeapon::Start();
    SetCountLaserVortex(database ? database->countLaser : 0);
}

void LaserVortex_Attack::SetActivate(bool value) {
    activate = value;
    // Only switching off acts on the parent here; Attack is what shows it, so activating draws
    // nothing before the first volley.
    if (laserVortexParent && !value) laserVortexParent->SetActive(false);
}

void LaserVortex_Attack::SetCountLaserVortex(int count) {
    countLaserVortex = count;
    for (std::size_t i = 0; i < laserVortexs.size(); ++i) {
        if (laserVortexs[i]) laserVortexs[i]->gameObject().SetActive(static_cast<int>(i) < count);
    }
}

void LaserVortex_Attack::OnLevel(int level) {
    Read(database->sizes, level, size);
    Read(database->ranges, level, rangeMax);
    Read(database->ratioDamages, level, ratioDamage);
    SetActivate(true);
    for (const engine::Ref<LaserVortex>& laser : laserVortexs) {
        if (!laser) continue;
        laser->damager = damager();
        laser->transform().SetLocalScale(engine::Vector3::one * size);
    }
    ResetAttack();
}

void LaserVortex_Attack::Attack() {
    delta = 0.0f;
    range = 1.0f;
    if (laserVortexParent) laserVortexParent->SetActive(true);
    // Places the lasers at once, so they are not seen where the last volley left them.
    Update();
}

void LaserVortex_Attack::Update() {
    const float dt = engine::Time::deltaTime();
    delta += speedRotate * dt;
    range -= kCloseIn * dt;
    if (range <= 0.0f) {
        if (laserVortexParent && laserVortexParent->activeSelf()) laserVortexParent->SetActive(false);
        return;
    }
    for (int i = 0; i < countLaserVortex && i < static_cast<int>(laserVortexs.size()); ++i) {
        LaserVortex* laser = laserVortexs[static_cast<std::size_t>(i)].Get();
        if (!laser) continue;
        // delta is already in radians, so only the laser's share of the ring goes through the
        // conversion.
        const float angle = delta + VolleyAngles::Radians(static_cast<float>(VolleyAngles::Ring(i, countLaserVortex)));
        // With rangeMax 4, one second into a volley range is 0.5 and the lasers circle at distance
        // 2.
        laser->transform().SetLocalPosition(rangeMax * range * engine::Vector3(std::cos(angle), std::sin(angle), 0.0f));
    }
}
