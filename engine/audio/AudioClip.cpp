/*
 * Turns the JSON text of a clip table into AudioClip values, checking every field before reading
 * it. A table without a usable list gives an empty result, a bad entry is dropped on its own, and
 * a bad optional field leaves the default in place. The clips come out in table order, repeated
 * names included, with no tone slot yet.
 */
#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

using nlohmann::json;

std::vector<AudioClip> ParseClipTable(std::string_view jsonText, std::string_view sourceName,
                                      std::string_view baseDir) {
    std::vector<AudioClip> out;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the check below.
    json root = json::parse(jsonText, nullptr, false);
    auto list = root.is_object() ? root.find("clips") : root.end();
    if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
        LogErrorOnce(fmt::format("clips:{}", sourceName), "{}: the clip table needs a \"clips\" array", sourceName);
        return out;
    }
    for (const json& entry : *list) {
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto length = entry.is_object() ? entry.find("length") : entry.end();
        // The order matters: each type is tested before get reads it, since get throws on a
        // mismatched type. A length of 3600 passes, 0 does not.
        bool ok = entry.is_object() && name != entry.end() && name->is_string() && !name->get<std::string>().empty() &&
                  length != entry.end() && length->is_number() && length->get<double>() > 0.0 &&
                  length->get<double>() <= 3600.0;
        if (!ok) {
            std::string shown = name != entry.end() && name->is_string() ? name->get<std::string>() : "?";
            // The key holds the shown name, so all nameless entries of one source share "?" and
            // warn once.
            LogWarningOnce(fmt::format("clips:{}:{}", sourceName, shown),
                           "{}: clip entry \"{}\" needs a name and a length in (0, 3600] seconds; skipped", sourceName,
                           shown);
            continue;
        }
        AudioClip clip;
        clip.name = name->get<std::string>();
        clip.length = length->get<float>();
        if (auto f = entry.find("file"); f != entry.end() && f->is_string() && !f->get<std::string>().empty()) {
            std::string file = f->get<std::string>();
            // With base "audio", "gold.ogg" becomes "audio/gold.ogg", while "/gold.ogg" is kept as
            // it is.
            clip.file = file.front() == '/' || baseDir.empty() ? file : std::string(baseDir) + "/" + file;
        }
        // A count of 6 is ignored without a warning and the clip keeps 2 channels.
        if (auto c = entry.find("channels"); c != entry.end() && c->is_number_integer() && c->get<int>() >= 1 &&
                                             c->get<int>() <= 2) {
            clip.channels = c->get<int>();
        }
        if (auto fr = entry.find("frequency"); fr != entry.end() && fr->is_number_integer() &&
                                               fr->get<int>() >= 8000 && fr->get<int>() <= 192000) {
            clip.frequency = fr->get<int>();
        }
        out.push_back(std::move(clip));
    }
    return out;
}

}  // namespace engine
