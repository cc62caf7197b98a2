/*
 * Adds direction times the real frame time to the material's offset, so drift speed ignores the
 * frame rate.
 */
#include "menu/shell/BackgroundSlide.h"

#include "core/visual/ImageMaterial.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void BackgroundSlide::LateUpdate() {
    auto* material = gameObject().GetComponent<ImageMaterial>();
    if (!material) return;
    material->SetMainOffset(material->mainOffset() + direction * engine::Time::unscaledDeltaTime());
}
