#pragma once
// The leaps, jumps, rolls, charges and the kamikaze jump of the bosses, with what they put on the
// field, and the second boss's clone and split and the third boss's aura.
//
// Templates (RegisterBossMoveTemplates):
//   "BossLeapMarker"   ring laid on the hero's spot before a leap-slam or the kamikaze jump;
//                      scaled to the 3.5 of the slam, taken back by the move
//   "BossIceMarker"    the second boss's ice leap's ring, shown at its own size
//   "BossJumpMarker"   ring of the 4.5 landing of the skeletal jumps; ends itself
//   "BossDropMarker"   ring of the shared jump, scaled to its range; ends itself
//   "BossGoreMarker"   the cross on a dash's target; ends itself
//   "BossLandBroken"   cracks and dust of a landing or a slam
//   "BossSmoke"        the puff of the shared jump's take-off and landing
//   "Boss2IceWall"     a ring of solid ice blocks that hurt on contact, standing 6 s
//   "IceShatter"       the burst of a block when the wall goes
#include <string_view>

#include "engine/object/GameObject.h"

namespace content {

void RegisterBossMoveTemplates();

// Numbers a boss's moves take from its row of the boss table.
struct BossMoveValues {
    float slamDamage = 1000.0f;
    float radius = 1.0f;
};

// Adds to the boss `name` (its root, with the "Body" and "Skin" children the boss table makes)
// the moves of this file that belong to it.
void AddBossMoves(engine::GameObject& boss, std::string_view name, const BossMoveValues& values);

// A boss form that splits when it falls hands over to its successor in place of the fall with
// drops: the two together would bring two successors.
bool SplitsOnDeath(std::string_view name);

}  // namespace content
