/*
 * Starts from default GameSettings, replaces them whole when the content file parses, and
 * registers the result either way. A missing file keeps the defaults silently; only one that fails
 * to parse warns.
 */
#include "content/settings/GameSettingsAsset.h"

#include "core/tables/GameSettings.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace content {

void RegisterGameSettings() {
    GameSettings settings;
    if (std::optional<std::string> text = engine::Resources::ReadContentFile("settings/GameSettings.json")) {
        if (auto read = engine::FromJson<GameSettings>(*text)) {
            settings = *read;
        } else {
            engine::LogWarning("content: settings/GameSettings.json does not read; every test switch is off");
        }
    }
    engine::Resources::Add("GameSettings", settings);
}

}  // namespace content
