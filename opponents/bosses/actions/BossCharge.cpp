/*
 * While lookAtPlayer is set, each Update turns the part named by the derived charge's Aiming()
 * toward the hero; the derived class owns the flag's timing, and destruction clears it.
 */
#include "opponents/bosses/actions/BossCharge.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossAim.h"

engine::Vector3 BossCharge::HeroPosition() const {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Without a hero the aim point is the boss's own position, so callers need no null check.
    return hero ? hero->transform().position() : transform().position();
}

void BossCharge::Update() {
    engine::Transform* part = Aiming();
    if (!lookAtPlayer || !part) return;
    BossAim::TurnToward(*part, transform().position(), HeroPosition(), engine::Time::deltaTime() * 10.0f, 0.0f);
}
