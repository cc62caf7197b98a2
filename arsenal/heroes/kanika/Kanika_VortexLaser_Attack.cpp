/*
 * Keeps a ring of lasers in step with the talent's level. OnLevel reads the level's figures, shows
 * that many lasers and gives every existing one a new packet and scale. Attack resets delta and
 * range, the state that Update passes to the shared Circle routine each frame while the weapon is
 * active.
 */
#include "arsenal/heroes/kanika/Kanika_VortexLaser_Attack.h"

#include "core/audio/AudioManager.h"

void Kanika_VortexLaser_Attack::Start() {
    TalentWeapon::Start();
    // Until a level arrives the count is the table's first entry, or 0 when the table is missing
    // or empty.
    SetCountLaserVortex(database && !database->countLaser.empty() ? database->countLaser.front() : 0);
}

void Kanika_VortexLaser_Attack::SetActivate(bool value) {
    activate = value;
    if (laserVortexParent) laserVortexParent->SetActive(value);
}

void Kanika_VortexLaser_Attack::SetCountLaserVortex(int count) {
    countLaserVortex_ = count;
    LaserVortex_Attack::ShowFirst(laserVortexs, count);
}

void Kanika_VortexLaser_Attack::OnLevel(int level) {
    Read(database->sizes, level, size);
    Read(database->ranges, level, rangeMax);
    Read(database->ratioDamages, level, ratioDamage);
    // Starts from the present count, so that the number shown stays as it was if Read leaves its
    // argument alone.
    int count = countLaserVortex_;
    Read(database->countLaser, level, count);
    SetCountLaserVortex(count);
    SetActivate(true);
    // Those switched off too: a later level shows them with a packet of this one.
    for (const engine::Ref<LaserVortex>& laser : laserVortexs) {
        if (!laser) continue;
        laser->damager = damager();
        laser->transform().SetLocalScale(engine::Vector3(size, size, size));
    }
    ResetAttack();
}

void Kanika_VortexLaser_Attack::Attack() {
    delta = 0.0f;
    range = 1.0f;
    if (laserVortexParent) laserVortexParent->SetActive(true);
    AudioManager::PlaySoundStatic("laser_shoot");
}

void Kanika_VortexLaser_Attack::Update() {
    // Asleep before the talent: the parent is off and nothing is placed.
    if (!activate) return;
    LaserVortex_Attack::Circle(laserVortexs, laserVortexParent.Get(), countLaserVortex_, speedRotate, rangeMax, delta,
                               range);
}
