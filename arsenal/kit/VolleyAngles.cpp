/*
 * Turns degrees into planar unit directions, 0 along +x and 90 along +y.
 */
#include "arsenal/kit/VolleyAngles.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Random.h"

// The integer Range leaves out 360, which would double 0.
int VolleyAngles::RandomDegree() { return engine::Random::Range(0, 360); }

float VolleyAngles::Radians(float degrees) { return degrees * engine::Mathf::Deg2Rad; }

engine::Vector3 VolleyAngles::Direction(float degrees) {
    const float a = Radians(degrees);
    return {std::cos(a), std::sin(a), 0.0f};
}
