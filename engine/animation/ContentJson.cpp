/*
 * Reads typed members from JSON values without throwing on bad data. The readers fetch through
 * Member, which separates an absent member, answered quietly with the fallback, from one of the
 * wrong type, which is also reported. ParseObject supplies the document they start from.
 */
#include "engine/animation/ContentJson.h"

#include "engine/log/Log.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace engine::content_json {

namespace {

// An explicit null counts as absent, and a value that is no object has no members, so both give
// the fallback without a report. The pointer leads into `obj`.
const nlohmann::json* Member(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

void ReportType(std::string_view where, const char* key, const char* expected) {
    LogError("{}.{}: expected {}; the default is used", where, key, expected);
}

}  // namespace

float Float(const nlohmann::json& obj, const char* key, float fallback, std::string_view where) {
    const nlohmann::json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) {
        ReportType(where, key, "a number");
        return fallback;
    }
    double d = v->get<double>();
    if (!std::isfinite(d)) {
        ReportType(where, key, "a finite number");
        return fallback;
    }
    return static_cast<float>(d);
}

float NonNegativeFloat(const nlohmann::json& obj, const char* key, float fallback, std::string_view where) {
    const float v = Float(obj, key, fallback, where);
    // The fallback passes through this test as well. A value of -0.5 is logged and becomes 0, not
    // the fallback.
    if (v >= 0.0f) return v;
    LogError("{}: negative {} {}; 0 is used", where, key, v);
    return 0.0f;
}

bool RequiredString(const nlohmann::json& obj, const char* key, const char* kind, std::string_view where,
                    std::string& out) {
    // `out` is overwritten even on failure. A member of the wrong type logs twice, once for its
    // type and once for the skipped entry.
    out = String(obj, key, "", where);
    if (!out.empty()) return true;
    LogError("{}: a {} without a {} is skipped", where, kind, key);
    return false;
}

int Int(const nlohmann::json& obj, const char* key, int fallback, std::string_view where) {
    const nlohmann::json* v = Member(obj, key);
    if (!v) return fallback;
    // 3.0 is refused, because the library stores it as a floating-point number.
    if (!v->is_number_integer()) {
        ReportType(where, key, "a whole number");
        return fallback;
    }
    // Parsed non-negative integers are stored unsigned; reading a huge one as signed could turn it
    // negative and let it through. 2147483648 is one past INT_MAX and gives the fallback.
    if (v->is_number_unsigned() ? v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                : (v->get<std::int64_t>() > INT_MAX || v->get<std::int64_t>() < INT_MIN)) {
        ReportType(where, key, "a whole number in the int range");
        return fallback;
    }
    return v->get<int>();
}

bool Bool(const nlohmann::json& obj, const char* key, bool fallback, std::string_view where) {
    const nlohmann::json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        ReportType(where, key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string String(const nlohmann::json& obj, const char* key, std::string_view fallback, std::string_view where) {
    const nlohmann::json* v = Member(obj, key);
    if (!v) return std::string(fallback);
    if (!v->is_string()) {
        ReportType(where, key, "a string");
        return std::string(fallback);
    }
    return v->get<std::string>();
}

const nlohmann::json& Array(const nlohmann::json& obj, const char* key, std::string_view where) {
    // Static, so the returned reference stays valid after the call. Otherwise the reference leads
    // into `obj`, which must outlive its use.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* v = Member(obj, key);
    if (!v) return empty;
    if (!v->is_array()) {
        ReportType(where, key, "an array");
        return empty;
    }
    return *v;
}

void ReportRepeated(std::string_view where, const char* kind, std::string_view name) {
    LogError("{}: {} \"{}\" appears twice; the first is kept", where, kind, name);
}

nlohmann::json ParseObject(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogError("{}: not a JSON object; nothing was read from it", source);
        // Becomes a JSON null, which callers test with is_null().
        return nullptr;
    }
    return doc;
}

}  // namespace engine::content_json
