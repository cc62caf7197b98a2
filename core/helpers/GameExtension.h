#pragma once
// Small shared operations of the game's interface and movement code: layer tests, turning in the
// plane, delayed switch-off, rich-text tags, time and short-number texts, walking a polyline.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"
#include "engine/text/TimeSpan.h"

namespace engine {
class Component;
class GameObject;
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

class GameExtension {
public:
    static bool EqualsLayer(const engine::GameObject& object, std::uint32_t layerMask);
    static bool EqualsLayer(const engine::Component& component, std::uint32_t layerMask);

    // Turns the object about z so that its local `startDirection` points toward `point`.
    static void LookAt(engine::Transform& object, const engine::Vector2& startDirection, const engine::Vector3& point);
    // Moves the object by z in depth and switches it off after `time` seconds of game time.
    static void SetOff(engine::GameObject& object, float time, float z);

    // "<color=#{0}>{1}</color>": a six-digit code (TextColor) or a colour's RGBA in eight digits.
    static std::string ToColor(const engine::FormatArg& value, std::string_view colorCode);
    static std::string ToColor(const engine::FormatArg& value, const engine::Color& color);
    static std::string ToSize(const engine::FormatArg& value, int size);

    // "1. 02:03:04" with days, "00:00:59" without.
    static std::string Display(const engine::TimeSpan& time);
    // "2 D, 05:00:00" with days, "05:00:00" without.
    static std::string GetDisplay(const engine::TimeSpan& time);
    // 999 -> "999", 1500 -> "1.5k", 2000000 -> "2.0m"; units k, m, b.
    static std::string ConvertToShortNumber(float value);
    static std::string ConvertToShortNumber(int value) { return ConvertToShortNumber(static_cast<float>(value)); }
    // Truncated toward zero to `digits` decimals: 2.789 -> 2.7, -2.789 -> -2.7.
    static float Round(float value, int digits);

    static float GetLengthPath(const std::vector<engine::Vector3>& points);
    // The point `distance` along the polyline, measured in x and y; z moves by the same amount
    // toward the segment's end. The first point at 0 or less, the last past the end.
    static engine::Vector3 GetPositionAtDistance(const std::vector<engine::Vector3>& points, float distance);
    // The two steps of that walk, for a caller that keeps the segments' lengths: a segment's
    // length in x and y, and the point `left` along the segment from a to b.
    static float GroundDistance(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 PointAlongSegment(const engine::Vector3& a, const engine::Vector3& b, float left);

    // A sprite of the whole texture, pivot in the centre; the texture must live as long.
    static engine::Sprite* ToSprite(engine::Texture2D& texture);
    static std::vector<engine::Transform*> GetChilds(const engine::Transform& transform);
    // The first letter of every word in capitals: "hello world. ok" -> "Hello World. Ok".
    static std::string SentenceCase(std::string_view text);
    static engine::Vector2 ToPosition2D(const engine::Vector3& v) { return {v.x, v.y}; }
};
