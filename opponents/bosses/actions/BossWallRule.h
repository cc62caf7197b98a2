#pragma once
// Where a boss's ground marks may stand: a line from the boss to the spot that crosses a collider on
// the layer "Wall" pulls the mark back, so nothing lands or hatches beyond the fence.
#include "engine/math/Vector3.h"

class BossWallRule {
public:
    // Boss 1's strikes: 1 unit from the boss toward the wall hit, or the hit itself (at height 0)
    // when the wall is within 1 unit.
    static engine::Vector3 FromBoss(const engine::Vector3& boss, const engine::Vector3& spot);
    // The summoning rings: 1 unit back from the wall hit toward the boss, or the boss itself when
    // the wall is within 1 unit.
    static engine::Vector3 BackFromWall(const engine::Vector3& boss, const engine::Vector3& spot);
};
