#pragma once
// Moves a point from one camera's view to another's: the world point that the target camera shows
// where the source camera shows the given one (a play-world point under an interface element).
#include <string_view>

#include "engine/math/Vector3.h"

class PositionChanger {
public:
    // Cameras by their registry names ("main", "ui"); a missing one leaves the point as it is.
    static engine::Vector3 Change(const engine::Vector3& position, std::string_view sourceCamera,
                                  std::string_view targetCamera);
};
