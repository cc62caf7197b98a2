/*
 * Checks the translation tables in the content directory through the same registration and asset
 * that serve the language system. One test parses them under a log capture and compares each
 * language with the default one. The other walks the folder and looks for each table in the loaded
 * list, so a table that was never registered is found too. Both set the content root before
 * registering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/language/LanguageSetup.h"
#include "core/language/LanguageAssets.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace {

// The designers' tables: they read without a complaint and every language has every key.
TEST(LanguageContent, EveryTableReadsCleanlyAndEveryLanguageHasEveryKey) {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    // Capturing starts before registration, so warnings from that step count as well as those from
    // parsing.
    engine::LogCapture log;
    content::RegisterLanguage();
    auto* assets = engine::Resources::Load<language::LanguageAssets>("LanguageAssets");
    ASSERT_NE(assets, nullptr);
    ASSERT_FALSE(assets->textAssets.empty());
    // Forgetting comes first so that the dictionary is read here, under the capture, and not
    // reused from an earlier read.
    assets->Forget();
    const auto& dictionary = assets->dictionaryLanguage();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // The at() call below would throw if the default language were absent.
    ASSERT_TRUE(dictionary.count(assets->languageDefault));
    const auto& reference = dictionary.at(assets->languageDefault);
    // These keys are named outright because the comparison below uses the default language as its
    // measure: a key missing from every language would pass it unnoticed.
    for (const char* key : {"coming_soon_describe", "notice_confirmWatchAds", "notice_notEnoughGold",
                            "notice_notEnoughGem", "notice_notEnoughAncientCoin"}) {
        EXPECT_TRUE(reference.count(key)) << key;
    }
    for (const auto& [name, texts] : dictionary) {
        for (const auto& [key, text] : reference) EXPECT_TRUE(texts.count(key)) << name << " lacks " << key;
    }
    for (const auto& rule : assets->regionDefaults) EXPECT_TRUE(dictionary.count(rule.language)) << rule.language;
}

// A table dropped into the folder but left out of the set-up would silently show "Have no key".
TEST(LanguageContent, EveryTableInTheFolderIsLoaded) {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    content::RegisterLanguage();
    auto* assets = engine::Resources::Load<language::LanguageAssets>("LanguageAssets");
    ASSERT_NE(assets, nullptr);
    std::vector<std::string> loaded;
    for (const auto& asset : assets->textAssets) loaded.push_back(asset.name);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/language")) {
        if (entry.path().extension() != ".tsv") continue;
        // Must match the asset's name exactly, folder included: a file x.tsv is looked up as
        // "language/x.tsv".
        const std::string name = "language/" + entry.path().filename().string();
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), name), loaded.end()) << name << " is not in LanguageSetup.json";
    }
}

}  // namespace
