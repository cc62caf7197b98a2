/*
 * Stores named shader values and computes the colour a renderer draws with. A Material fills gaps
 * in its values from its shader's defaults, and ShadingInputs looks a name up in its optional
 * block before the material. Shade builds on those lookups, so a block can change one object's
 * look while the material stays shared.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {
// Overwrites an existing entry, so each name appears once per list and Get can stop at the first
// match.
template <typename T>
void Put(std::vector<std::pair<std::string, T>>& list, std::string_view name, const T& value) {
    for (auto& [key, v] : list) {
        if (key == name) {
            v = value;
            return;
        }
    }
    list.emplace_back(std::string(name), value);
}

// An empty result tells an unset name apart from one set to zero, which SetShader relies on when
// filling defaults.
template <typename T>
std::optional<T> Get(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (const auto& [key, v] : list) {
        if (key == name) return v;
    }
    return std::nullopt;
}
}  // namespace

void MaterialValues::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
void MaterialValues::SetColor(std::string_view name, const Color& value) { Put(colors_, name, value); }
void MaterialValues::SetVector(std::string_view name, const Vector4& value) { Put(vectors_, name, value); }
std::optional<float> MaterialValues::FindFloat(std::string_view name) const { return Get(floats_, name); }
std::optional<Color> MaterialValues::FindColor(std::string_view name) const { return Get(colors_, name); }
std::optional<Vector4> MaterialValues::FindVector(std::string_view name) const { return Get(vectors_, name); }

void MaterialValues::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
}

Material::Material(const Shader* shader) : shader_(nullptr) { SetShader(shader); }

// A null shader becomes the default one, so shader_ is usable after construction. Values already
// present survive a change of shader: a float set to 0.3 stays 0.3 even if the new shader's
// default is 1. The name is likewise taken from a shader only while it is empty.
void Material::SetShader(const Shader* shader) {
    shader_ = shader ? shader : &Shader::Default();
    for (const auto& d : shader_->floatDefaults()) {
        if (!values_.FindFloat(d.name)) values_.SetFloat(d.name, d.value);
    }
    for (const auto& d : shader_->colorDefaults()) {
        if (!values_.FindColor(d.name)) values_.SetColor(d.name, d.value);
    }
    if (name.empty()) name = shader_->name();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

// Everyone gets the same object, so a value changed through it shows up for all its users.
const std::shared_ptr<Material>& Material::DefaultSprite() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>(&Shader::Default());
    return material;
}

bool Material::HasProperty(std::string_view n) const {
    return values_.FindFloat(n) || values_.FindColor(n) || values_.FindVector(n);
}

float ShadingInputs::Float(std::string_view n) const {
    if (block) {
        if (auto v = block->values().FindFloat(n)) return *v;
    }
    return material ? material->GetFloat(n) : 0.0f;
}

Color ShadingInputs::ColorValue(std::string_view n) const {
    if (block) {
        if (auto v = block->values().FindColor(n)) return *v;
    }
    return material ? material->GetColor(n) : Color::clear;
}

bool ShadingInputs::Has(std::string_view n) const {
    if (block && (block->values().FindFloat(n) || block->values().FindColor(n))) return true;
    return material && material->HasProperty(n);
}

Vector2 ShadingInputs::TextureOffset() const {
    Vector2 offset = material ? material->mainTextureOffset : Vector2();
    // The offset is a local copy, and Float consults the block first, so one object can scroll
    // without moving the material's texture.
    offset.y += Float("_OY");
    return offset;
}

Color ShadingInputs::Shade(const Color& base) const {
    Color c = base;
    // The check matters because a colour found nowhere can read as clear, and multiplying by that
    // would make the result invisible.
    if (Has("_Color")) c = c * ColorValue("_Color");
    ShaderKind kind = material ? material->shader().kind() : ShaderKind::SpriteDefault;
    if (kind == ShaderKind::SpriteGrey) {
        float amount = std::clamp(Float("_EffectAmount"), 0.0f, 1.0f);
        // The weights add up to 1, so greys keep their brightness. Pure red at amount 0.5 has grey
        // 0.299 and becomes about (0.65, 0.15, 0.15).
        float grey = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
        c = Color(c.r + (grey - c.r) * amount, c.g + (grey - c.g) * amount, c.b + (grey - c.b) * amount, c.a);
    } else if (kind == ShaderKind::SpriteTwoColour) {
        // The dark colour fills what the light tint leaves dark, as a two-colour tint does on art.
        Color dark = ColorValue("_Black");
        // Each channel moves towards 1 by the dark colour's share of the remaining gap: 0.2 with
        // dark 0.5 at full alpha gives 0.2 + 0.8 * 0.5 = 0.6. A channel already at 1 stays put,
        // and the base alpha is kept.
        c = Color(c.r + (1.0f - c.r) * dark.r * dark.a, c.g + (1.0f - c.g) * dark.g * dark.a,
                  c.b + (1.0f - c.b) * dark.b * dark.a, c.a);
    }
    return c;
}

}  // namespace engine
