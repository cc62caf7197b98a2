#pragma once
// Reading helpers shared by the animation data parsers. Designer data is read leniently: a missing
// member takes its default, a member of the wrong type takes its default and is reported.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::content_json {

// `where` names the member for the report ("skeletons.json: hero/idle.duration").
float Float(const nlohmann::json& obj, const char* key, float fallback, std::string_view where);
int Int(const nlohmann::json& obj, const char* key, int fallback, std::string_view where);
bool Bool(const nlohmann::json& obj, const char* key, bool fallback, std::string_view where);
std::string String(const nlohmann::json& obj, const char* key, std::string_view fallback, std::string_view where);
// A non-negative number: a negative one is reported and read as 0.
float NonNegativeFloat(const nlohmann::json& obj, const char* key, float fallback, std::string_view where);
// The string at `key` into out; false, with "a <kind> without a <key> is skipped", when it is
// missing or empty.
bool RequiredString(const nlohmann::json& obj, const char* key, const char* kind, std::string_view where,
                    std::string& out);
// The array at `key`, or an empty array (reported when the member exists but is no array).
const nlohmann::json& Array(const nlohmann::json& obj, const char* key, std::string_view where);

// Reads every entry of `list` with read(entry, where, item) -> bool into named items; an entry
// that read() refuses is skipped (read() reports why), and a repeated name keeps the first.
void ReportRepeated(std::string_view where, const char* kind, std::string_view name);

template <typename T, typename Read>
std::vector<T> ReadNamed(const nlohmann::json& list, const std::string& where, const char* kind, Read&& read) {
    std::vector<T> out;
    for (const auto& entry : list) {
        T item;
        if (!read(entry, where, item)) continue;
        bool repeated = false;
        for (const T& seen : out) repeated = repeated || seen.name == item.name;
        if (repeated) {
            ReportRepeated(where, kind, item.name);
            continue;
        }
        out.push_back(std::move(item));
    }
    return out;
}

// Parses without throwing; null with an error logged when the text is not JSON or not an object.
nlohmann::json ParseObject(std::string_view text, std::string_view source);

}  // namespace engine::content_json
