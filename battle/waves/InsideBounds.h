#pragma once
// Keeps a point far enough inside an area that something of the given half-size around it stays
// in: the boss fence in the map, the warning markers on the screen.
#include <algorithm>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

// x and y clamped into [centre - half-size + margin, centre + half-size - margin]; z kept. Where
// the margin takes the whole area the point keeps to the centre, since the range is empty.
inline engine::Vector3 InsideBounds(const engine::Vector3& pos, const engine::Bounds& area, const engine::Vector3& margin) {
    auto clamp = [](float v, float centre, float room) { return room <= 0.0f ? centre : std::clamp(v, centre - room, centre + room); };
    return {clamp(pos.x, area.center.x, area.extents.x - margin.x), clamp(pos.y, area.center.y, area.extents.y - margin.y), pos.z};
}
