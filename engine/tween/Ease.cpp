/*
 * Maps a time fraction to a progress fraction with one closed formula per curve, keeping no state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
    // The ends are pinned so that a finished tween writes its target value bit for bit.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            float u = t - 1.0f;
            // u runs from -1 to 0; at t = 0.5 the result is about 1.088, already past the target.
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(3.14159265f * t));
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace engine
