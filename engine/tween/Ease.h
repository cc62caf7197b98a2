#pragma once
// Easing curves for tweens: each maps the time fraction t in [0, 1] to a progress fraction that
// starts at 0 and ends at exactly 1 (OutBack overshoots in between).
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InOutSine,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
