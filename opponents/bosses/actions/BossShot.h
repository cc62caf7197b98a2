#pragma once
// A shared straight bullet taken from its pool for a boss move, armed with the move's packet and
// targets and fired toward a point (20 units from where it starts).
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
}

class BossShot {
public:
    // False, with the set-up error reported once, when the template gives no Bullet.
    static bool Fire(const engine::Component& move, const engine::TemplateRef& source, const engine::Vector3& from,
                     const Damager& damager, std::uint32_t layerTarget, const engine::Vector3& point);
};
