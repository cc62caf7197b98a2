#pragma once
// One hit: how much, who dealt it, how it landed and what it looks like on the target. Attackers
// keep one as a template and hand each hit a Clone; a projectile or an area shares one packet
// between all its hits, so a receiver that changes it in place changes it for the next target too.
#include <cstdint>

#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

namespace engine {
class Component;
}

enum class DamagerInfo : std::int32_t { none = 0, crit = 1, miss = 2 };

class Damager {
public:
    float damage = 0.0f;
    engine::Ref<engine::Component> taker{};
    DamagerInfo info = DamagerInfo::none;
    // Shown on the target; an empty ref shows nothing.
    engine::TemplateRef effect{};

    Damager Clone() const { return *this; }
};
