#pragma once
// The fixed set of shaders. They are recipes the painters apply to a renderer's colour; there is
// no shader code. Properties a shader reads start at the defaults listed here.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class ShaderKind { SpriteDefault, UIDefault, SpriteGrey, SpriteTwoColour, SpriteScroll };

class Shader {
public:
    struct FloatDefault {
        const char* name;
        float value;
    };
    struct ColorDefault {
        const char* name;
        Color value;
    };

    // An unknown name gives "Sprite/Default" and a warning once per name.
    static const Shader* Find(std::string_view name);
    static const Shader& Default();

    const std::string& name() const { return name_; }
    ShaderKind kind() const { return kind_; }
    const std::vector<FloatDefault>& floatDefaults() const { return floats_; }
    const std::vector<ColorDefault>& colorDefaults() const { return colors_; }

    Shader(std::string name, ShaderKind kind, std::vector<FloatDefault> floats, std::vector<ColorDefault> colors)
        : name_(std::move(name)), kind_(kind), floats_(std::move(floats)), colors_(std::move(colors)) {}

private:
    std::string name_;
    ShaderKind kind_;
    std::vector<FloatDefault> floats_;
    std::vector<ColorDefault> colors_;
};

}  // namespace engine
