#pragma once
// The frame of the snow throws: at each event, the aim from the muzzle to the hero, turned by
// each ball's angle, sends one snowball 20 units out.
#include <span>

#include "opponents/bosses/actions/BossAimedShot.h"

class BossSnowThrow : public BossAimedShot {
public:
    // From the muzzle to the hero at the last event.
    engine::Vector2 direction;

protected:
    explicit BossSnowThrow(Frame frame, std::span<const float> angles) : BossAimedShot(frame), angles_(angles) {}
    void Fire() override;

private:
    std::span<const float> angles_;
};
