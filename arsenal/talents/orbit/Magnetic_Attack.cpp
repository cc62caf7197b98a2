/*
 * Hits what the finder collects within r at each attack and keeps the ring's picture scaled to the
 * same r. A level change picks the look, shows the ring and sets the radius before restarting the
 * attack cycle.
 */
#include "arsenal/talents/orbit/Magnetic_Attack.h"

#include "arsenal/kit/AreaHit.h"

void Magnetic_Attack::Awake() {
    TalentWeapon::Awake();
    findTarget = GetComponent<Magnetic_FindTarget>();
    if (!findTarget) engine::LogError("'{}' has a damage ring but no Magnetic_FindTarget; it hurts nothing", gameObject().name);
}

void Magnetic_Attack::Start() {
    TalentWeapon::Start();
    SetSuper(false);
}

void Magnetic_Attack::SetSuper(bool super) {
    if (magneticObjNormal) magneticObjNormal->SetActive(!super);
    if (magneticObjSuper) magneticObjSuper->SetActive(super);
}

void Magnetic_Attack::SetActivate(bool value) {
    activate = value;
    if (magneticObj) magneticObj->SetActive(value);
}

void Magnetic_Attack::SetRange(float value) {
    r = value;
    if (magneticObj) magneticObj->transform().SetLocalScale(engine::Vector3::one * value);
}

void Magnetic_Attack::OnLevel(int level) {
    SetSuper(level > 5);
    SetActivate(true);
    // Seeded with the current radius, so a Read that writes nothing leaves r as it was.
    float range = r;
    Read(database->ranges, level, range);
    SetRange(range);
    ResetAttack();
}

void Magnetic_Attack::Attack() {
    if (!findTarget) return;
    // The finder searches by its own Range, so it must receive r before the hit.
    findTarget->Range = r;
    AreaHit::Fresh(*findTarget, [this] { return damager(); });
}
