/*
 * Plays the summoning attack and turns the body to the hero for the time PlayAttack returns,
 * through the action flag that IEAction sets and Update reads.
 */
#include "opponents/bosses/actions/Boss12_Spawner.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

float Boss12_Spawner::Action() {
    // Without this, the end of an earlier run would clear action in the middle of the new attack.
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 3.5f;
}

engine::Routine Boss12_Spawner::IEAction() {
    action = true;
    co_await engine::WaitForSeconds(PlayAttack());
    action = false;
}

void Boss12_Spawner::Update() {
    if (!action || !body) return;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    BossAim::TurnToward(*body, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 3.0f, 0.1f);
}
