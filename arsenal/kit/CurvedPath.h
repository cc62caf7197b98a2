#pragma once
// A bent flight from a start to a point: a quadratic curve whose middle handle stands `bend`
// units to the left of the straight line (to the right when negative), sampled every hundredth.
#include <vector>

#include "engine/math/Vector3.h"

class CurvedPath {
public:
    static constexpr float kStep = 0.01f;
    static std::vector<engine::Vector3> Arc(const engine::Vector3& start, const engine::Vector3& point, float bend);
};
