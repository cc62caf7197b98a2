/*
 * Plays one finger as a small state machine, pushing at most one touch event per poll. liftAt_
 * serves both states: the frame to lift while down, and the earliest frame to press again while
 * up.
 */
#include "engine/input/AutoSteer.h"

namespace engine {

void AutoSteer::Poll(int frame, InputQueue& queue) {
    const float w = static_cast<float>(screen_.x), h = static_cast<float>(screen_.y);
    const float reach = w * 0.12f;
    if (!down_) {
        if (frame < liftAt_) return;
        anchor_ = {w * random_.Range(0.35f, 0.65f), h * random_.Range(0.2f, 0.35f)};
        offset_ = {};
        down_ = true;
        liftAt_ = frame + random_.Range(120, 600);
        nextChange_ = frame;
        queue.Push(InputEvent::TouchDown(0, anchor_));
        return;
    }
    if (frame >= liftAt_) {
        down_ = false;
        liftAt_ = frame + random_.Range(5, 30);
        queue.Push(InputEvent::TouchUp(0, anchor_ + offset_));
        return;
    }
    // Due on the first poll after a press, so each press picks a fresh target.
    if (frame >= nextChange_) {
        target_ = random_.insideUnitCircle() * reach;
        nextChange_ = frame + random_.Range(20, 90);
    }
    // Moves at most 8% of reach per frame, so centre to rim takes about 13 frames.
    offset_ = Vector2::MoveTowards(offset_, target_, reach * 0.08f);
    queue.Push(InputEvent::TouchMove(0, anchor_ + offset_));
}

}  // namespace engine
