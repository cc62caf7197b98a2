/*
 * Drives three shader values from curves, once per physics step. Awake gives the renderer a
 * material of its own and applies the curves' start; FixedUpdate then applies t, advances it and
 * ends the run once it passes 1. The setters keep a copy of each value, so the getters work
 * without a material.
 */
#include "core/visual/ShockWave_WorldSpace.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace {
constexpr const char* kShader = "Custom/ShockWave(WorldSpace)";
}

void ShockWave_WorldSpace::Awake() {
    if (!mat) mat = engine::Material::Create(kShader);
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->SetSharedMaterial(mat);
        // The renderer's own copy, so two waves on screen never share one radius.
        renderer->material();
        mat = renderer->sharedMaterialPtr();
    }
    Apply(0.0f);
}

void ShockWave_WorldSpace::SetRadius(float value) {
    radius_ = value;
    if (mat) mat->SetFloat("_Radius", value);
}

void ShockWave_WorldSpace::SetAmplitude(float value) {
    amplitude_ = value;
    if (mat) mat->SetFloat("_Amplitude", value);
}

void ShockWave_WorldSpace::SetWaveSize(float value) {
    waveSize_ = value;
    if (mat) mat->SetFloat("_WaveSize", value);
}

void ShockWave_WorldSpace::Apply(float at) {
    SetRadius(radiusOverTime.Evaluate(at));
    SetAmplitude(amplitudeOverTime.Evaluate(at));
    SetWaveSize(waveSizeOverTime.Evaluate(at));
}

void ShockWave_WorldSpace::FixedUpdate() {
    Apply(t);
    // At speed 2 a run lasts about half a second of game time; at speed 0 the wave holds its
    // current shape.
    if (speed != 0.0f) t += speed * engine::Time::fixedDeltaTime();
    if (t <= 1.0f) return;
    if (OnAnimationComplete) {
        // The handler must leave this component alive until it returns, because t is written
        // afterwards.
        OnAnimationComplete(*this);
    } else {
        gameObject().SetActive(false);
    }
    // Rewinds after the handler or the hiding, so a reused wave starts from the beginning.
    t = 0.0f;
}
