#pragma once
// Materials hold named float, colour and vector values for a shader. Renderers share one until
// code asks for `material`, which gives that renderer its own copy; a property block overrides
// values for one renderer without any copy.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

// Name-keyed values kept in the order first set; a handful per material, so a flat list.
class MaterialValues {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vector4& value);
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<Vector4> FindVector(std::string_view name) const;
    bool empty() const { return floats_.empty() && colors_.empty() && vectors_.empty(); }
    void Clear();

private:
    template <typename T>
    using List = std::vector<std::pair<std::string, T>>;
    List<float> floats_;
    List<Color> colors_;
    List<Vector4> vectors_;
};

class Material {
public:
    explicit Material(const Shader* shader = nullptr);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // The one "Sprite/Default" material every renderer starts with.
    static const std::shared_ptr<Material>& DefaultSprite();

    std::string name;

    const Shader& shader() const { return *shader_; }
    // Switching shader adds the new shader's defaults for values not yet set.
    void SetShader(const Shader* shader);

    // Unset names read 0, clear and zero.
    void SetFloat(std::string_view n, float v) { values_.SetFloat(n, v); }
    float GetFloat(std::string_view n) const { return values_.FindFloat(n).value_or(0.0f); }
    void SetColor(std::string_view n, const Color& v) { values_.SetColor(n, v); }
    Color GetColor(std::string_view n) const { return values_.FindColor(n).value_or(Color::clear); }
    void SetVector(std::string_view n, const Vector4& v) { values_.SetVector(n, v); }
    Vector4 GetVector(std::string_view n) const { return values_.FindVector(n).value_or(Vector4()); }
    bool HasProperty(std::string_view n) const;
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }

    Vector2 mainTextureOffset;

    const MaterialValues& values() const { return values_; }

private:
    const Shader* shader_;
    MaterialValues values_;
};

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view n, float v) { values_.SetFloat(n, v); }
    void SetColor(std::string_view n, const Color& v) { values_.SetColor(n, v); }
    void SetVector(std::string_view n, const Vector4& v) { values_.SetVector(n, v); }
    float GetFloat(std::string_view n) const { return values_.FindFloat(n).value_or(0.0f); }
    Color GetColor(std::string_view n) const { return values_.FindColor(n).value_or(Color::clear); }
    Vector4 GetVector(std::string_view n) const { return values_.FindVector(n).value_or(Vector4()); }
    bool isEmpty() const { return values_.empty(); }
    void Clear() { values_.Clear(); }
    const MaterialValues& values() const { return values_; }

private:
    MaterialValues values_;
};

// The values a draw uses: the block's where it has them, else the material's.
struct ShadingInputs {
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;

    float Float(std::string_view n) const;
    Color ColorValue(std::string_view n) const;
    bool Has(std::string_view n) const;
    Vector2 TextureOffset() const;
    // The final colour of a fill of `base` (already tinted by the renderer colour).
    Color Shade(const Color& base) const;
};

}  // namespace engine
