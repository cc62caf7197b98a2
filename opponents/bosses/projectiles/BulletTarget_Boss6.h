#pragma once
// The sixth boss's homing bullet: it always follows the current hero, whatever it is handed, and
// shows no burst when it hurts on the way.
#include "opponents/bosses/projectiles/BulletTarget.h"

class BulletTarget_Boss6 : public BulletTarget {
public:
    void Fire(engine::Transform& target) override;

protected:
    bool BurstOnHit() const override { return false; }
};
