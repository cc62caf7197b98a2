/*
 * Fires its fans from a coroutine started by Action: at 0, 0.5, 5.5 and 6 s, with the last wait
 * ending at 11 s, the length Action returns. The flag action is up for that whole time. Each fan
 * turns one direction into five target points around the boss and sends its bullets there from the
 * muzzle.
 */
#include "opponents/bosses/actions/Boss_RadiatingBullets.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/actions/BossShot.h"

float Boss_RadiatingBullets::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 11.0f;
}

engine::Routine Boss_RadiatingBullets::IEAction() {
    engine::Ref<engine::GameObject> hero = GamePlay_LoadCharacter::Hero();
    action = true;
    for (int pass = 0; pass < 2; ++pass) {
        const engine::Vector3 centre = transform().position();
        // Taken once per pass, before both fans; the second pass aims afresh.
        const engine::Vector2 d = BossAim::Toward(centre, hero ? hero->transform().position() : centre);
        Fire(d);
        co_await engine::WaitForSeconds(0.5f);
        Fire(d);
        co_await engine::WaitForSeconds(5.0f);
    }
    action = false;
}

void Boss_RadiatingBullets::Fire(const engine::Vector2& direction) {
    AudioManager::PlaySoundStatic("strong_shoots");
    if (!BossSetUp::Has(*this, static_cast<bool>(posAttack), "its muzzle")) return;
    const float theta = BossAim::AngleFromUp(direction);
    const engine::Vector3 centre = transform().position();
    for (int k : kOffsets) {
        const engine::Vector2 dir = BossAim::Direction(theta + static_cast<float>(k));
        // The point lies 20 units from the boss's centre, not from the muzzle: with the centre at
        // (2, 3) and a direction of (1, 0) it is (22, 3).
        const engine::Vector3 point(centre.x + dir.x * 20.0f, centre.y + dir.y * 20.0f, centre.z);
        if (!BossShot::Fire(*this, bulletSource, posAttack->position(), damager(), layerTarget, point)) return;
    }
}
