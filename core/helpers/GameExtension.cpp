/*
 * Helpers without state of their own, each working only on what it is given. The text helpers fill
 * fixed patterns through the engine's formatter, and the path helpers walk a list of points
 * segment by segment. Turning and delayed switch-off are handed on to Quaternion2D and
 * ObjectActivate.
 */
#include "core/helpers/GameExtension.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/helpers/ObjectActivate.h"
#include "core/helpers/Quaternion2D.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/NumberText.h"

using engine::Vector2;
using engine::Vector3;

bool GameExtension::EqualsLayer(const engine::GameObject& object, std::uint32_t layerMask) {
    const int layer = object.layer();
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are sorted out first.
    if (layer < 0 || layer > 31) return false;
    // Adding the layer's bit leaves the mask unchanged only if the bit was already set: mask 5
    // with layer 2 stays 5 and matches, with layer 1 it becomes 7 and does not.
    return (layerMask | (1u << layer)) == layerMask;
}

bool GameExtension::EqualsLayer(const engine::Component& component, std::uint32_t layerMask) {
    return EqualsLayer(component.gameObject(), layerMask);
}

void GameExtension::LookAt(engine::Transform& object, const Vector2& startDirection, const Vector3& point) {
    const Vector3 d = point - object.position();
    // This replaces the whole rotation, so an earlier turn about x or y is lost. A point straight
    // in front of or behind the object has no direction in the plane and gives the identity.
    object.SetRotation(Quaternion2D::FromToRotation(startDirection, Vector2(d.x, d.y)));
}

void GameExtension::SetOff(engine::GameObject& object, float time, float z) {
    engine::Transform& t = object.transform();
    // The shift is relative, so repeated calls add up in depth.
    t.SetPosition(t.position() + Vector3(0.0f, 0.0f, z));
    auto* off = object.GetComponent<ObjectActivate>();
    // One component is reused, so a repeated call restarts its wait instead of setting a second
    // one beside it.
    if (!off) off = &object.AddComponent<ObjectActivate>();
    off->SetOff(time);
}

std::string GameExtension::ToColor(const engine::FormatArg& value, std::string_view colorCode) {
    const std::array<engine::FormatArg, 2> args{engine::FormatArg(colorCode), value};
    return engine::FormatList("<color=#{0}>{1}</color>", args);
}

std::string GameExtension::ToColor(const engine::FormatArg& value, const engine::Color& color) {
    // Two capital hexadecimal digits per channel, alpha last: opaque red gives "FF0000FF".
    const std::string code = fmt::format("{:02X}{:02X}{:02X}{:02X}", color.R8(), color.G8(), color.B8(), color.A8());
    return ToColor(value, std::string_view(code));
}

std::string GameExtension::ToSize(const engine::FormatArg& value, int size) {
    const std::array<engine::FormatArg, 2> args{value, engine::FormatArg(size)};
    return engine::FormatList("<size={1}>{0}</size>", args);
}

std::string GameExtension::Display(const engine::TimeSpan& time) {
    // A negative number of days also takes this form, whereas GetDisplay shows days only when they
    // are positive.
    if (time.Days() != 0) {
        return engine::Format("{0}. {1:D2}:{2:D2}:{3:D2}", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
    }
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", time.Hours(), time.Minutes(), time.Seconds());
}

std::string GameExtension::GetDisplay(const engine::TimeSpan& time) {
    const std::string days = time.Days() > 0 ? engine::Format("{0} {1}, ", time.Days(), "D") : std::string();
    return engine::Format("{0}{1:D2}:{2:D2}:{3:D2}", days, time.Hours(), time.Minutes(), time.Seconds());
}

std::string GameExtension::ConvertToShortNumber(float value) {
    // Saturate like the platform's float-to-int conversion rather than overflow.
    int whole = 0;
    // As a float this limit is 2147483648, so the largest value that reaches the cast is
    // 2147483520, which fits an int. NaN fails all three tests and stays 0.
    if (value >= 2147483647.0f) {
        whole = std::numeric_limits<int>::max();
    } else if (value <= -2147483648.0f) {
        whole = std::numeric_limits<int>::min();
    } else if (!std::isnan(value)) {
        whole = static_cast<int>(value);
    }
    std::string text = engine::ToText(whole);
    static constexpr std::array<const char*, 3> units{"k", "m", "b"};
    float rest = static_cast<float>(whole);
    for (const char* unit : units) {
        // Each pass overwrites the text of the one before: 1500000 becomes "1500.0k", then "1.5m",
        // and stops at 1.5. Negative numbers stop at once and stay unshortened, so -1500 gives
        // "-1500".
        if (rest < 1000.0f) break;
        rest /= 1000.0f;
        text = engine::ToText(rest, "0.0") + unit;
    }
    return text;
}

float GameExtension::Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    return std::trunc(value * scale) / scale;
}

float GameExtension::GetLengthPath(const std::vector<Vector3>& points) {
    float length = 0.0f;
    // Depth counts here, unlike in GetPositionAtDistance, so the two measure alike only where z
    // does not change. Fewer than two points give 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

Vector3 GameExtension::GetPositionAtDistance(const std::vector<Vector3>& points, float distance) {
    if (points.empty()) return Vector3::zero;
    if (distance <= 0.0f) return points.front();
    float walked = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = GroundDistance(points[i - 1], points[i]);
        // For (0,0), (3,0), (3,4) and distance 5, the first segment covers 3, the second reaches
        // 7, and the remaining 2 lead to (3,2).
        if (walked + segment >= distance) return PointAlongSegment(points[i - 1], points[i], distance - walked);
        walked += segment;
    }
    return points.back();
}

float GameExtension::GroundDistance(const Vector3& a, const Vector3& b) {
    return Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y));
}

Vector3 GameExtension::PointAlongSegment(const Vector3& a, const Vector3& b, float left) {
    const Vector2 p = Vector2::MoveTowards(Vector2(a.x, a.y), Vector2(b.x, b.y), left);
    // z moves by `left` itself, not in proportion: from z 0 to 1 over a segment of length 4, it
    // has arrived after 1 unit. Neither part goes past b.
    return {p.x, p.y, engine::Mathf::MoveTowards(a.z, b.z, left)};
}

engine::Sprite* GameExtension::ToSprite(engine::Texture2D& texture) {
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    return engine::Sprite::Create(&texture, whole, Vector2(0.5f, 0.5f));
}

std::vector<engine::Transform*> GameExtension::GetChilds(const engine::Transform& transform) {
    return transform.children();
}

std::string GameExtension::SentenceCase(std::string_view text) {
    std::string out(text);
    bool capital = true;
    for (char& c : out) {
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        // Only ASCII letters count. Capitals are never lowered, and other characters leave the
        // flag as it is, so "3rd" becomes "3Rd".
        if (lower || upper) {
            if (capital && lower) c = static_cast<char>(c - 'a' + 'A');
            capital = false;
        } else if (c == '.' || c == ' ') {
            capital = true;
        }
    }
    return out;
}
