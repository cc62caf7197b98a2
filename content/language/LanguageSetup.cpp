/*
 * Reads the list of text tables and the default languages from JSON, loads the text of the tables
 * it names and stores the result as the resource "LanguageAssets". The resource is added even when
 * the setup or a table could not be read.
 */
#include "content/language/LanguageSetup.h"

#include <string>
#include <vector>

#include "core/language/LanguageAssets.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace content {

namespace {

struct RegionRule {
    std::string region;
    std::string language;
};

struct LanguageSetupFile {
    std::vector<std::string> tables;
    std::string languageDefault = "English";
    std::vector<RegionRule> regionDefaults;
};

ENGINE_RECORD(RegionRule, region, language)
ENGINE_RECORD(LanguageSetupFile, tables, languageDefault, regionDefaults)

}  // namespace

void RegisterLanguage() {
    // Starts from the struct's own defaults: if the file is absent or does not parse, the assets
    // still go in, with English as the default, no region rules and no tables.
    LanguageSetupFile setup;
    if (auto text = engine::Resources::ReadContentFile("language/LanguageSetup.json")) {
        if (auto read = engine::FromJson<LanguageSetupFile>(*text)) {
            setup = *read;
        } else {
            engine::LogWarning("content: language/LanguageSetup.json does not read; no texts are loaded");
        }
    }
    language::LanguageAssets assets;
    assets.languageDefault = setup.languageDefault;
    for (const RegionRule& rule : setup.regionDefaults) assets.regionDefaults.push_back({rule.region, rule.language});
    for (const std::string& table : setup.tables) {
        // A missing table is reported by the reader; the others still load.
        if (auto text = engine::Resources::ReadContentFile(table)) assets.textAssets.push_back({table, *text});
    }
    engine::Resources::Add("LanguageAssets", std::move(assets));
}

}  // namespace content
