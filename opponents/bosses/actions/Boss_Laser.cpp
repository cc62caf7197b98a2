/*
 * Update turns the gun only while loolAtPlayer is set; the routine clears it before switching the
 * beam on, which fixes the line of fire for the whole burn.
 */
#include "opponents/bosses/actions/Boss_Laser.h"

#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossBeamAim.h"

void Boss_Laser::Awake() {
    for (const engine::Ref<Laser>& part : lasers) {
        // Filled in once, so a later change to damage does not reach the beams.
        if (Laser* laser = part.Get()) laser->damager = Damager{.damage = damage, .taker = this};
    }
}

float Boss_Laser::Action() {
    StartCoroutine(IEAction());
    return 4.0f;
}

engine::Routine Boss_Laser::IEAction() {
    loolAtPlayer = true;
    co_await engine::WaitForSeconds(kAim);
    loolAtPlayer = false;
    if (engine::GameObject* beam = laserObj.Get()) beam->SetActive(true);
    co_await engine::WaitForSeconds(kFire);
    if (engine::GameObject* beam = laserObj.Get()) beam->SetActive(false);
}

void Boss_Laser::Update() {
    if (loolAtPlayer && gun) BossBeamAim::Toward(*gun, 10.0f * engine::Time::deltaTime());
}

// Repeats the routine's own clean-up, because a run cut short in mid-burn would not reach the line
// that switches the beam off.
void Boss_Laser::OnObjectDestroyed() {
    loolAtPlayer = false;
    if (engine::GameObject* beam = laserObj.Get()) beam->SetActive(false);
}
