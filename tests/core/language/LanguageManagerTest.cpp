/*
 * Follows a translation from a tab-separated table to the text a caller gets: first the parsing of
 * one table, then the merging of several, then lookups through LanguageManager. The manager is
 * static and reads its tables, the stored choice and the device language when it is reloaded, so a
 * test that changes one of these reloads before it looks anything up. The manager fixture gives
 * each test its own tables and an in-memory store and detaches them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../platform/common/ScratchFolder.h"
#include "core/device/DeviceServices.h"
#include "core/language/LanguageAssets.h"
#include "core/language/LanguageManager.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "platform/prefs/Preferences.h"
#include "platform/task/Services.h"

using namespace language;
using engine::LogCapture;

namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// A language that is missing gives an empty map, so the tests treat an absent column and a column
// without texts alike.
Texts Of(const LanguageAssets::Dictionary& d, const std::string& languageName) {
    auto it = d.find(languageName);
    return it == d.end() ? Texts{} : it->second;
}

TEST(LanguageTable, ReadsEachLanguageColumnWithItsOwnTexts) {
    struct Case {
        const char* what;
        std::string table;
        Texts english, french;
        int warnings;
    };
    // Warnings come per cell, not per line. A short line with three languages and one text lacks
    // two cells, and a repeated key is refused once in each of two columns. Trimming the leading
    // tab shifts the line, so "first" becomes the key and "second" lands under English.
    const std::vector<Case> cases = {
        {"two languages", "Key\tEnglish\tFrench\nhello\tHello\tBonjour\n", {{"hello", "Hello"}}, {{"hello", "Bonjour"}}, 0},
        {"escaped line break and quotes", "Key\tEnglish\tFrench\nk\t\"a\\nb\"\t\"x\"\n", {{"k", "a\nb"}}, {{"k", "x"}}, 0},
        {"blank lines and carriage returns", "Key\tEnglish\tFrench\r\n\r\n  \nk\tA\tB\r\n\n", {{"k", "A"}}, {{"k", "B"}}, 0},
        {"a short line fills what it has", "Key\tEnglish\tFrench\tGerman\nk\tOnly\n", {{"k", "Only"}}, {}, 2},
        {"a leading tab is trimmed away", "Key\tEnglish\tFrench\n\tfirst\tsecond\tthird\n",
         {{"first", "second"}}, {{"first", "third"}}, 0},
        {"the first of a duplicate key wins", "Key\tEnglish\tFrench\nk\tA\tB\nk\tC\tD\n", {{"k", "A"}}, {{"k", "B"}}, 2},
        {"a language named twice fills one", "Key\tEnglish\tEnglish\tFrench\nk\tA\tB\tC\n", {{"k", "A"}}, {{"k", "C"}}, 2},
        {"nothing but a header", "Key\tEnglish\tFrench", {}, {}, 0},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so the count of warnings starts from zero.
        LogCapture log;
        auto d = LanguageAssets::ReadTable({"Test", c.table});
        EXPECT_EQ(Of(d, "English"), c.english) << c.what;
        EXPECT_EQ(Of(d, "French"), c.french) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.what;
    }
    LogCapture log;
    // One doubled column gives two different messages: the header name is refused, and then "B" is
    // refused because k already holds "A" under English.
    LanguageAssets::ReadTable({"Test", "Key\tEnglish\tEnglish\nk\tA\tB\n"});
    EXPECT_TRUE(log.Contains("Exist key English"));
    EXPECT_TRUE(log.Contains("Exist key k; line k\tA\tB"));
}

TEST(LanguageTable, EarlierTablesWinOnAKeyTwoOfThemHold) {
    LanguageAssets assets;
    // Tables merge key by key within each language. The second table loses its English k, with one
    // warning, but its French k is kept because the first table has no French at all.
    assets.textAssets = {{"A", "Key\tEnglish\nk\tfirst\nonlyA\ta\n"}, {"B", "Key\tEnglish\tFrench\nk\tsecond\tdeux\n"}};
    LogCapture log;
    const auto& d = assets.dictionaryLanguage();
    EXPECT_EQ(Of(d, "English"), (Texts{{"k", "first"}, {"onlyA", "a"}}));
    EXPECT_EQ(Of(d, "French"), (Texts{{"k", "deux"}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

class LanguageManagerTest : public ::testing::Test {
protected:
    // The store goes in before the tables, because UseTables reloads the manager, which then looks
    // for a stored choice.
    void SetUp() override {
        prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        UseTables("Key\tEnglish\tFrench\tGerman\n"
                  "hello\tHello\tBonjour\tHallo\n"
                  "only_en\tOnly English\n"
                  "lines\tone[*]two\tun[*]deux\tx\n");
    }
    // The reload comes after both services are detached, so nothing of this test stays behind in
    // the manager. Listeners must go too, since they can hold references to a test's locals.
    void TearDown() override {
        DeviceServices::Unbind();
        SavePrefs::SetStore(nullptr);
        LanguageManager::Reload();
        LanguageManager::onChangeLanguage.RemoveAllListeners();
    }
    void UseTables(std::string table, std::string languageDefault = "English") {
        LanguageAssets assets;
        assets.textAssets = {{"Test", std::move(table)}};
        assets.languageDefault = std::move(languageDefault);
        // Maps the language the device reports to the table language that serves as default for
        // it.
        assets.regionDefaults = {{"French", "French"}};
        engine::Resources::Add("LanguageAssets", std::move(assets));
        LanguageManager::Reload();
    }

    std::unique_ptr<platform::Preferences> prefs;
};

TEST_F(LanguageManagerTest, LooksUpInTheChosenLanguageWithTheDefaultBehindIt) {
    EXPECT_EQ(LanguageManager::language(), "English");
    EXPECT_EQ(LanguageManager::GetText("hello"), "Hello");
    // The marker [*] in a table reads back as a line break.
    EXPECT_EQ(LanguageManager::GetText("lines"), "one\ntwo");
    EXPECT_EQ(LanguageManager::GetText("hello", "German"), "Hallo");
    // The French cell of this line is missing, so the English text steps in. When the default
    // lacks the key as well, the lookup returns a message with the key in it instead of failing.
    EXPECT_EQ(LanguageManager::GetText("only_en", "French"), "Only English");
    EXPECT_EQ(LanguageManager::GetText("nope"), "Have no key nope");
    EXPECT_EQ(LanguageManager::GetText("nope", "French"), "Have no key nope");

    // A language the tables lack falls back to the default for every key.
    for (const char* key : {"hello", "only_en", "lines"}) {
        EXPECT_EQ(LanguageManager::GetText(key, "Klingon"), LanguageManager::GetText(key, "English")) << key;
    }
}

TEST_F(LanguageManagerTest, TheChoiceIsStoredPlainAndAnnounced) {
    int heard = 0;
    LanguageManager::onChangeLanguage.AddListener([&heard] { ++heard; });
    LanguageManager::SetLanguage("French");
    EXPECT_EQ(heard, 1);
    // The choice is stored as the bare language name, which is what the reload below reads back.
    EXPECT_EQ(prefs->GetString("Language"), "French");
    EXPECT_EQ(LanguageManager::GetText("lines"), "un\ndeux");

    // The stored choice survives a reload of the tables; a stored name the tables lack reads
    // every text in the default language.
    LanguageManager::Reload();
    EXPECT_EQ(LanguageManager::language(), "French");
    // Written straight to the store, past SetLanguage, so the manager learns of it only by the
    // reload.
    prefs->SetString("Language", "Klingon");
    LanguageManager::Reload();
    EXPECT_EQ(LanguageManager::GetText("hello"), "Hello");
}

TEST_F(LanguageManagerTest, TheDeviceLanguageChoosesTheDefault) {
    platform::testing::ScratchFolder folder;
    // No choice is stored yet, so the device decides: the locale fr_CA.UTF-8 leads to French,
    // which takes the place of English as the default.
    auto services = platform::Services::ForTests(folder.Path(), {{"device.language", "fr_CA.UTF-8"}});
    DeviceServices::Bind(*services);
    LanguageManager::Reload();
    EXPECT_EQ(LanguageManager::language(), "French");
    // Klingon has no table, so the default answers, and that is French now.
    EXPECT_EQ(LanguageManager::GetText("hello", "Klingon"), "Bonjour");
    // Behind French stands French alone: a key the French column lacks is missing.
    EXPECT_EQ(LanguageManager::GetText("only_en"), "Have no key only_en");

    // A default the tables do not have counts as a language without keys.
    UseTables("Key\tEnglish\nhello\tHello\n", "Spanish");
    DeviceServices::Unbind();
    // UseTables has already reloaded once, but with the device language still bound; the second
    // reload lets the default given there take effect.
    LanguageManager::Reload();
    EXPECT_EQ(LanguageManager::GetText("hello", "English"), "Hello");
    EXPECT_EQ(LanguageManager::GetText("hello", "Klingon"), "Have no key hello");
}

}  // namespace
