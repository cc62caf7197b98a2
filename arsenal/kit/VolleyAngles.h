#pragma once
// The angles of talent volleys: random directions are whole degrees 0 to 359; a ring of n spaces
// its members by (i x 360) div n degrees, so 7 sit at 0, 51, 102, 154, 205, 257, 308; a fan
// throws its first shot straight, its second +d, and every later one -d.
#include "engine/math/Vector3.h"

class VolleyAngles {
public:
    static int RandomDegree();
    static int Ring(int i, int n) { return n > 0 ? (i * 360) / n : 0; }
    static int Fan(int i, int d) { return i == 0 ? 0 : (i == 1 ? d : -d); }
    // (cos a, sin a, 0) for a in degrees.
    static engine::Vector3 Direction(float degrees);
    static float Radians(float degrees);
};
