#pragma once
// The pooled effects of play: the hit marks the damage intake fetches by name ("CritHit",
// "MissHit"; "Heal", shown where a heal comes from), the hit spark a packet may carry ("HitEffect"), and the explosions of enemies,
// bosses and bursting shots. Each is a one-shot burst that switches its object off after its last
// particle, so it goes back to its pool by itself.
#include <vector>

#include "engine/assets/Templates.h"

namespace content {

void RegisterEffectTemplates();

// What the play scene's pool must list in its sources: the effects fetched by name.
std::vector<engine::TemplateRef> PooledEffectSources();

}  // namespace content
