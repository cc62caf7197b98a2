/*
 * Hands the motor a function instead of a point, so each call looks up the hero's current
 * position, or the origin when there is no hero, and clears it once the chase time is over.
 */
#include "opponents/bosses/actions/Boss_FollowPlayer.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

float Boss_FollowPlayer::Action() {
    StartCoroutine(IEAction());
    return kChase;
}

engine::Routine Boss_FollowPlayer::IEAction() {
    if (Enemy_Motor* m = motor.Get()) {
        m->SetTarget([]() -> engine::Vector3 {
            const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
            return hero ? hero->transform().position() : engine::Vector3::zero;
        });
    }
    co_await engine::WaitForSeconds(kChase);
    if (Enemy_Motor* m = motor.Get()) m->SetTarget(nullptr);
}
