#pragma once
// Hits on everything inside an area at once. The finder says what is inside (its centre, radius,
// layers and acceptance); each object is hit once however many colliders it has. A shared hit
// hands every target the area's one packet, as a projectile or a field does; a fresh hit gives
// each target a packet of its own, with its own critical rolls. A pulsed area beats at once and
// then every `step` seconds while its time lasts: ceil(timeLife / step) beats.
#include <functional>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class Base_FindTarget;
class Collider_FindTarget;

namespace engine {
class GameObject;
}

class AreaHit {
public:
    // How many objects were hit.
    static int Shared(Base_FindTarget& area, Damager& packet);
    static int Fresh(Base_FindTarget& area, const std::function<Damager()>& packet);
    // Every object inside, once, without hitting it.
    static void Each(Base_FindTarget& area, const std::function<void(engine::GameObject&)>& fn);
    static void Each(Collider_FindTarget& area, const std::function<void(engine::GameObject&)>& fn);
    // A cut of a shaped area: every object inside gets the hit effect (fitted to its first
    // collider when that is a circle), then the one shared packet. How many were hit.
    static int Cut(Collider_FindTarget& area, Damager& packet, const engine::TemplateRef& hitSource);
    // A timed sequence for the area's own behaviour: `beat` at 0, step, 2 step, ... below
    // timeLife. A step of 0 or less beats once.
    static engine::Routine IEPulse(float timeLife, float step, std::function<void()> beat);
};
