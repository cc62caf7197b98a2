#pragma once
// Reading helpers shared by the animation data parsers. Designer data is read leniently: a missing
// member takes its default, a member of the wrong type takes its default and is reported.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine::content_json {

// `where` names the member for the report ("skeletons.json: hero/idle.duration").
float Float(const nlohmann::json& obj, const char* key, float fallback, std::string_view where);
int Int(const nlohmann::json& obj, const char* key, int fallback, std::string_view where);
bool Bool(const nlohmann::json& obj, const char* key, bool fallback, std::string_view where);
std::string String(const nlohmann::json& obj, const char* key, std::string_view fallback, std::string_view where);
// The array at `key`, or an empty array (reported when the member exists but is no array).
const nlohmann::json& Array(const nlohmann::json& obj, const char* key, std::string_view where);

// Parses without throwing; null with an error logged when the text is not JSON or not an object.
nlohmann::json ParseObject(std::string_view text, std::string_view source);

}  // namespace engine::content_json
