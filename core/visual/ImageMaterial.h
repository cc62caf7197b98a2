#pragma once
// Gives one interface image a material of its own, so greying a locked icon greys no other.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
}
namespace engine::ui {
class Image;
}

class ImageMaterial : public engine::Behaviour {
public:
    // The object's own image when empty.
    engine::Ref<engine::ui::Image> image;

    engine::Vector2 mainOffset();
    void SetMainOffset(const engine::Vector2& offset);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetColor(std::string_view name, const engine::Color& color);

private:
    // The image's own copy (made on first use); null without an image.
    engine::Material* Material();
};
