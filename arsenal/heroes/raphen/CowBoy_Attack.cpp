/*
 * Picks the gun's animation: attack1 or attack2 at half speed while the summon is out, otherwise
 * stateAttackSkill during the skill and attack1 outside it.
 */
#include "arsenal/heroes/raphen/CowBoy_Attack.h"

#include "engine/log/Log.h"
#include "engine/time/Random.h"

void CowBoy_Attack::PlayShot(engine::AnimationState& state) {
    engine::LogDebug(" log number Attack");
    const int r = engine::Random::Range(0, 2);
    if (isCastSkill) {
        PlayOnce(state, r == 0 ? attack1 : attack2, 0.5f);
    } else {
        PlayOnce(state, Skilling() ? stateAttackSkill : attack1, 1.0f);
    }
}
