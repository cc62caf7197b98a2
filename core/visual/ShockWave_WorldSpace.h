#pragma once
// A ring of distortion in the world (a boss landing, a blast): its radius, amplitude and width
// follow designer curves over a run of t from 0 to 1 on game time, then it reports its end, or
// hides itself when nobody listens.
#include <functional>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Material;
}

class ShockWave_WorldSpace : public engine::Behaviour {
public:
    // Made from the shock-wave shader when empty; then the renderer's own copy.
    std::shared_ptr<engine::Material> mat;
    float speed = 1.0f;
    engine::AnimationCurve radiusOverTime;
    engine::AnimationCurve amplitudeOverTime;
    engine::AnimationCurve waveSizeOverTime;
    float t = 0.0f;
    std::function<void(ShockWave_WorldSpace&)> OnAnimationComplete;

    float radius() const { return radius_; }
    void SetRadius(float value);
    float amplitude() const { return amplitude_; }
    void SetAmplitude(float value);
    float waveSize() const { return waveSize_; }
    void SetWaveSize(float value);

    void Awake() override;
    void FixedUpdate() override;

private:
    void Apply(float at);

    float radius_ = 0.0f;
    float amplitude_ = 0.0f;
    float waveSize_ = 0.0f;
};
