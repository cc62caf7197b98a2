/*
 * Builds the shaders once, on first use, in a static array that a linear scan searches by exact
 * name. The pointers and references handed out stay valid until the program exits, and callers
 * must not free them.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {

namespace {
const std::array<Shader, 5>& AllShaders() {
    static const std::array<Shader, 5> shaders{
        Shader("Sprite/Default", ShaderKind::SpriteDefault, {}, {{"_Color", Color::white}}),
        Shader("UI/Default", ShaderKind::UIDefault, {}, {{"_Color", Color::white}}),
        Shader("Sprite/Grey", ShaderKind::SpriteGrey, {{"_EffectAmount", 0.0f}}, {{"_Color", Color::white}}),
        Shader("Sprite/TwoColour", ShaderKind::SpriteTwoColour, {},
               {{"_Color", Color::white}, {"_Black", Color(0, 0, 0, 0)}}),
        Shader("Sprite/Scroll", ShaderKind::SpriteScroll, {{"_OY", 0.0f}}, {{"_Color", Color::white}}),
    };
    return shaders;
}
}  // namespace

// Taken by position, so Sprite/Default must stay first in the array. Find falls back to it and
// thus never returns null.
const Shader& Shader::Default() { return AllShaders()[0]; }

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : AllShaders()) {
        if (s.name() == name) return &s;
    }
    LogWarningOnce(fmt::format("shader:{}", name), "Unknown shader \"{}\"; using Sprite/Default", name);
    return &Default();
}

}  // namespace engine
