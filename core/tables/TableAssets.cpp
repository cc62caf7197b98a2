/*
 * Turns a table's name into the parsed JSON of its file; on failure it gives no value, which
 * TableAssets::Read passes on as null.
 */
#include "core/tables/TableAssets.h"

std::optional<engine::Json> TableAssets::ReadObject(const std::string& name) {
    const std::optional<std::string> text = engine::Resources::ReadContentFile(std::string(folder) + name + ".json");
    if (!text) {
        engine::LogErrorOnce("table-file:" + name, "table {}: no file {}{}.json under the content folder", name, folder, name);
        return std::nullopt;
    }
    // The false turns off exceptions, so malformed text comes back as a discarded value.
    engine::Json json = engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::LogErrorOnce("table-json:" + name, "table {}: the file is not a JSON object", name);
        return std::nullopt;
    }
    return json;
}
