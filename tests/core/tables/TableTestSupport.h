#pragma once
// What the table tests share: the player-state fixture, texts of the tests' own choosing behind
// the language lookups, and the content folder for tests that read the real tables.
#include "../support/StateFixture.h"
#include "core/helpers/TextColor.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "engine/assets/Resources.h"

#include <map>
#include <string>
#include <string_view>

namespace tabletest {

// Every key the lookups ask for answers with the given text, in English.
inline void UseTexts(const std::map<std::string, std::string>& texts) {
    std::string table = "Key\tEnglish\n";
    for (const auto& [key, text] : texts) table += key + "\t" + text + "\n";
    language::LanguageAssets assets;
    assets.languageDefault = "English";
    assets.textAssets.push_back({"test", table});
    engine::Resources::Add("LanguageAssets", std::move(assets));
    language::LanguageManager::Reload();
}

// The value as describe texts colour it.
inline std::string Paint(std::string_view value, std::string_view color) {
    return "<color=#" + std::string(color) + ">" + std::string(value) + "</color>";
}

inline void UseContentFolder() { engine::Resources::SetContentRoot(GAME_CONTENT_DIR); }

}  // namespace tabletest
