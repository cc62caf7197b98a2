/*
 * Action starts a one-second wind-up during which Update turns the gun toward the hero, with
 * action as the switch between the two. Fire then throws from the muzzle, but both the aim and the
 * end points are measured from the boss's centre.
 */
#include "opponents/bosses/actions/Boss_Bumerang.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"
#include "opponents/bosses/projectiles/Bumerang.h"

float Boss_Bumerang::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 3.5f;
}

engine::Routine Boss_Bumerang::IEAction() {
    // Held as a Ref because it is used again after the wait, when the hero may be gone. The
    // position is read only then, so the throw goes to where the hero stands at that moment.
    engine::Ref<engine::GameObject> hero = GamePlay_LoadCharacter::Hero();
    action = true;
    co_await engine::WaitForSeconds(1.0f);
    const engine::Vector3 centre = transform().position();
    Fire(BossAim::Toward(centre, hero ? hero->transform().position() : centre));
    action = false;
}

void Boss_Bumerang::Fire(const engine::Vector2& direction) {
    AudioManager::PlaySoundStatic("strong_shoots");
    if (!BossSetUp::Has(*this, static_cast<bool>(posAttack), "its muzzle")) return;
    const float theta = BossAim::AngleFromUp(direction);
    const engine::Vector3 centre = transform().position();
    for (int k : kOffsets) {
        Bumerang* bumerang = BossSetUp::Take<Bumerang>(*this, bumerangSource, posAttack->position());
        // One failed take ends the volley; the boomerangs already fired fly on.
        if (!bumerang) return;
        bumerang->damager = damager();
        bumerang->layerTarget = layerTarget;
        // For theta = 30 the five angles are 30, 66, 102, 138 and 174 degrees, each aimed at a
        // point 20 units from the boss.
        const engine::Vector2 dir = BossAim::Direction(theta + static_cast<float>(k));
        bumerang->Fire({centre.x + dir.x * 20.0f, centre.y + dir.y * 20.0f, centre.z});
    }
}

void Boss_Bumerang::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!action || !gun || !hero) return;
    BossAim::TurnToward(*gun, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 10.0f, 0.0f);
}
