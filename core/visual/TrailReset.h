#pragma once
// Forgets the trail when its object is switched off, so a pooled projectile shown again somewhere
// else does not draw a line from where it last was.
#include "engine/object/Behaviour.h"

class TrailReset : public engine::Behaviour {
public:
    void OnDisable() override;
};
