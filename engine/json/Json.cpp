#include "engine/json/Json.h"

#include <charconv>
#include <cmath>

namespace engine::json_detail {
namespace {

// Doubles at or beyond this round to infinity as floats: FLT_MAX plus half its last step.
constexpr double kFloatLimit = (2.0 - 0x1p-24) * 0x1p127;

// A value stored as its text form; text that does not parse leaves `out` as it was.
template <typename T, typename Parser>
bool ReadText(const Json& in, T& out, Parser parse) {
    if (!in.is_string()) return false;
    const std::optional<T> value = parse(in.get_ref<const std::string&>());
    if (!value) return false;
    out = *value;
    return true;
}

}  // namespace

void WriteFloat(float value, Json& out) {
    if (!std::isfinite(value)) {
        out = nullptr;
        return;
    }
    // The JSON value holds a double; the double nearest the float's shortest text prints as
    // that text and reads back as the same float.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = 0;
    std::from_chars(buffer, written.ptr, wide);
    out = wide;
}

void WriteDouble(double value, Json& out) {
    if (std::isfinite(value)) {
        out = value;
    } else {
        out = nullptr;
    }
}

void WriteString(std::string_view value, Json& out) { out = ToValidUtf8(value); }

bool ReadFloat(const Json& in, float& out) {
    if (!in.is_number()) return false;
    const double value = in.get<double>();
    if (!(std::fabs(value) < kFloatLimit)) return false;
    out = static_cast<float>(value);
    return true;
}

bool ReadDouble(const Json& in, double& out) {
    if (!in.is_number()) return false;
    const double value = in.get<double>();
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ReadString(const Json& in, std::string& out) {
    if (!in.is_string()) return false;
    out = in.get_ref<const std::string&>();
    return true;
}

bool ReadDateTime(const Json& in, DateTime& out) { return ReadText(in, out, DateTime::TryParseIso); }

bool ReadTimeSpan(const Json& in, TimeSpan& out) { return ReadText(in, out, TimeSpan::Parse); }

std::optional<std::int64_t> ReadSigned(const Json& in, std::int64_t low, std::int64_t high) {
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value < low || value > high) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> ReadUnsigned(const Json& in, std::uint64_t high) {
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > high) return std::nullopt;
        return value;
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value < 0 || static_cast<std::uint64_t>(value) > high) return std::nullopt;
        return static_cast<std::uint64_t>(value);
    }
    return std::nullopt;
}

namespace {

// Brackets opened outside strings, counted before parsing so that a deep value is never built.
bool WithinDepth(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

Json Parse(std::string_view text) {
    if (text.size() > kJsonMaxBytes || !WithinDepth(text, kJsonMaxDepth)) return Json(Json::value_t::discarded);
    // Without exceptions a syntax error gives a discarded value instead of throwing.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine::json_detail
