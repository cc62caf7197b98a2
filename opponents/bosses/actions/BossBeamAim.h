#pragma once
// The beams' aim: the gun's right axis eases toward the hero by normalised linear interpolation.
#include "engine/object/Transform.h"

class BossBeamAim {
public:
    static void Toward(engine::Transform& gun, float t);
};
