#pragma once
// Points along a Bezier curve of any degree, for paths that projectiles and pickups follow.
#include <vector>

#include "engine/math/Vector3.h"

class Bezier {
public:
    // A curve point with its two handles, as the content keeps them.
    struct Node {
        engine::Vector3 point;
        engine::Vector3 left;
        engine::Vector3 right;
    };

    // The curve at t = 0, step, step + step, ... (summed in single precision) while t < 1; the end
    // point itself is left out, though a sum that falls just short of 1 gives one more. x and
    // y are weighted; z is the last control point's. Empty for fewer than two points or a step
    // that is not positive.
    static std::vector<engine::Vector3> GetBezier(const std::vector<engine::Vector3>& points, float step);
    static float Combination(int n, int k);
    static float Factorial(int n);
};
