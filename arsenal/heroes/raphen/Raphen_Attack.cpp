#include "arsenal/heroes/raphen/Raphen_Attack.h"

void Raphen_Attack::PlayShot(engine::AnimationState& state) {
    const std::string& aimed = _isUp > 0 ? stateUp : (_isUp < 0 ? stateDown : stateBeside);
    if (isCastSkill) {
        // With the summon out the bow draws slowly, but a shot downward keeps its pace.
        PlayOnce(state, aimed, _isUp < 0 ? 1.0f : 0.5f);
    } else {
        PlayOnce(state, Skilling() ? stateAttackSkill : aimed, 1.0f);
    }
}
