#pragma once
// The tenth boss's arc shot also blows up on the first target it touches on the way, and goes
// out quietly at a blocking collider.
#include "opponents/bosses/projectiles/BulletCurve.h"

class BulletCurve_Boss10 : public BulletCurve {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
