#pragma once
// The automatic steering source for headless play: one finger that goes down near the lower
// middle of the screen and wanders like a thumb on a floating joystick, lifting now and then. Its
// own random stream, so the gameplay sequence is untouched and a seed gives the same run.
#include <cstdint>

#include "engine/input/InputQueue.h"
#include "engine/math/Vector2.h"
#include "engine/time/Random.h"

namespace engine {

class AutoSteer : public InputSource {
public:
    AutoSteer(Vector2Int screen, uint64_t seed) : screen_(screen), random_(seed ^ 0xa5a5a5a5ull) {}
    void Poll(int frame, InputQueue& queue) override;

private:
    Vector2Int screen_;
    RandomStream random_;
    bool down_ = false;
    Vector2 anchor_;
    Vector2 offset_;
    Vector2 target_;
    int nextChange_ = 0;
    int liftAt_ = 0;
};

}  // namespace engine
