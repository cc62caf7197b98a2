/*
 * Reads and writes material properties of one interface image. Each accessor goes through
 * Material(), which finds the image when needed, so no set-up call has to come first. Without an
 * image, writes do nothing and reads give zero.
 */
#include "core/visual/ImageMaterial.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

// Even a read through this can create the image's own material, since asking for the material is
// what makes the copy.
engine::Material* ImageMaterial::Material() {
    if (!image) image = GetComponent<engine::ui::Image>();
    engine::ui::Image* target = image.Get();
    return target ? &target->material() : nullptr;
}

engine::Vector2 ImageMaterial::mainOffset() {
    engine::Material* material = Material();
    return material ? material->mainTextureOffset : engine::Vector2{};
}

void ImageMaterial::SetMainOffset(const engine::Vector2& offset) {
    if (engine::Material* material = Material()) material->mainTextureOffset = offset;
}

void ImageMaterial::SetFloat(std::string_view name, float value) {
    if (engine::Material* material = Material()) material->SetFloat(name, value);
}

float ImageMaterial::GetFloat(std::string_view name) {
    engine::Material* material = Material();
    return material ? material->GetFloat(name) : 0.0f;
}

void ImageMaterial::SetColor(std::string_view name, const engine::Color& color) {
    if (engine::Material* material = Material()) material->SetColor(name, color);
}
