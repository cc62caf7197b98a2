/*
 * Moves the texture offset by speed times frame time, so scrolling doesn't depend on frame rate.
 */
#include "core/visual/UpdateUV.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void UpdateUV::Update() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    const float delta = unTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The renderer's own copy, so others sharing the material stay still.
    engine::Material& material = renderer->material();
    material.mainTextureOffset = material.mainTextureOffset + offset * delta;
}
