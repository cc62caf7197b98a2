/*
 * Checks how SavePrefs lays player values over a preference store: numbers become encoded strings
 * under an encoded key, while strings stay plain under their own. A numeric read tries the encoded
 * entry, then a plain number of the same name, then the caller's default. Tests use the fixture's
 * `prefs` to plant or inspect raw entries behind SavePrefs, and each starts with an empty store.
 */
#include "core/state/SavePrefs.h"

#include "../support/StateFixture.h"
#include "core/state/EncodingData.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using statetest::StateFixture;

class SavePrefsTest : public StateFixture {};

TEST_F(SavePrefsTest, IntsGoThroughTheFloatForm) {
    struct Case {
        int stored;
        int read;
    };
    // A float holds whole numbers exactly up to 2^24 = 16777216, so 16777217 rounds down to it.
    // The largest int rounds up to 2147483648, which no longer fits an int, so the read has to
    // limit it to the maximum; the smallest int is a power of two and survives unchanged.
    const Case cases[] = {{-1, -1},
                          {0, 0},
                          {123456, 123456},
                          {16777216, 16777216},
                          {16777217, 16777216},
                          {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                          {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SavePrefs::SetInt("Gold", c.stored);
        EXPECT_EQ(SavePrefs::GetInt("Gold", 5), c.read);
    }
}

TEST_F(SavePrefsTest, ANumberIsAStringEntryUnderTheScrambledKeyAndNothingElse) {
    SavePrefs::SetInt("Gold", 250);
    SavePrefs::SetFloat("VolumeMusic", 0.3f);
    // The key is spelled out instead of computed, so a changed key encoding fails here even if
    // writing and reading change together.
    EXPECT_EQ(prefs->GetString("R29sZA=="), EncodingData::Encode(250.0f));
    EXPECT_EQ(prefs->GetString(EncodingData::Encode("VolumeMusic")), EncodingData::Encode(0.3f));
    EXPECT_FALSE(prefs->Has("Gold"));
    EXPECT_FALSE(prefs->Has("VolumeMusic"));
    EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1.0f), 0.3f);
}

TEST_F(SavePrefsTest, NeverWrittenKeysGiveTheirDefault) {
    EXPECT_EQ(SavePrefs::GetInt("Missing", -1), -1);
    // The default skips the float form: 16777217 comes back unrounded, unlike a stored one.
    EXPECT_EQ(SavePrefs::GetInt("Missing", 16777217), 16777217);
    EXPECT_EQ(SavePrefs::GetFloat("Missing", 0.3f), 0.3f);
    EXPECT_EQ(SavePrefs::GetString("Missing"), std::nullopt);
    EXPECT_EQ(SavePrefs::GetString("Missing", "English"), "English");
}

TEST_F(SavePrefsTest, AnOlderPlainEntryReadsUntilTheFirstSetAndAgainOnceTheScrambledOneIsGone) {
    prefs->SetInt("Gold", 42);
    prefs->SetFloat("VolumeSound", 0.5f);
    EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 42);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeSound", 1.0f), 0.5f);

    SavePrefs::SetInt("Gold", 7);
    SavePrefs::SetFloat("VolumeSound", 0.25f);
    EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 7);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeSound", 1.0f), 0.25f);
    EXPECT_EQ(prefs->GetInt("Gold", 0), 42) << "the plain entry is left in place";

    // Only the encoded entry goes, so the old 42 shows through again instead of the default 0.
    SavePrefs::DeleteKey("Gold");
    EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 42);
}

TEST_F(SavePrefsTest, StringsArePlainAndDeletedByTheirOwnCall) {
    SavePrefs::SetString("Language", "French");
    SavePrefs::SetInt("Language", 3);
    EXPECT_EQ(prefs->GetString("Language"), "French");

    SavePrefs::DeleteKey("Language");
    EXPECT_EQ(SavePrefs::GetString("Language"), "French");
    // The plain entry of this name is text, and a numeric read passes over it to the default.
    EXPECT_EQ(SavePrefs::GetInt("Language", -1), -1);
    SavePrefs::DeleteKeyString("Language");
    EXPECT_EQ(SavePrefs::GetString("Language"), std::nullopt);
}

TEST_F(SavePrefsTest, DeleteAllAlsoRemovesEntriesThisLayerDidNotWrite) {
    SavePrefs::SetInt("Gold", 3);
    prefs->SetString("Language", "German");
    prefs->SetInt("OldCounter", 9);
    SavePrefs::DeleteAll();
    EXPECT_FALSE(prefs->Has("R29sZA=="));
    EXPECT_FALSE(prefs->Has("Language"));
    EXPECT_FALSE(prefs->Has("OldCounter"));
    EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 0);
}

TEST_F(SavePrefsTest, ADamagedNumberReadsAsItsFallbackAndIsReported) {
    engine::LogCapture log;
    prefs->SetString(EncodingData::Encode("Gem"), "####");
    prefs->SetString(EncodingData::Encode("Gold"), "AAA=");
    prefs->SetInt("Gold", 11);
    // Gem has no plain number behind its damaged entry and gives the default 4; Gold has 11, which
    // comes before the default 0.
    EXPECT_EQ(SavePrefs::GetInt("Gem", 4), 4);
    EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 11);
    EXPECT_TRUE(log.Contains("damaged"));
    SavePrefs::SetInt("Gem", 6);
    EXPECT_EQ(SavePrefs::GetInt("Gem", 4), 6);
}

TEST_F(SavePrefsTest, WithoutABoundStoreCallsStillWorkForTheRun) {
    engine::LogCapture log;
    SavePrefs::SetStore(nullptr);
    SavePrefs::SetInt("Gold", 8);
    EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 8);
    EXPECT_TRUE(log.Contains("no preference store"));
    // Called while no store is bound, since after the next line it would act on `prefs` and not on
    // what was kept without a store.
    SavePrefs::DeleteAll();
    SavePrefs::SetStore(prefs.get());
}

}  // namespace
