/*
 * Checks where the player's id and name come from: the device's own identifier when it has one,
 * otherwise a generated id kept in the preferences. DeviceFacts supplies the faked device answers,
 * and Restart drops the cached identity, so a changed fact or a deleted key shows in the id only
 * after it.
 */
#include "online/user/LocalUser.h"

#include "core/support/StateFixture.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using statetest::StateFixture;

class LocalUserTest : public StateFixture {
protected:
    // The id moves into the closure, so the fake does not depend on the caller's argument.
    void DeviceId(std::string id) {
        DeviceFacts::Current().uniqueId = [id = std::move(id)] { return id; };
    }
    // What a new launch does: the identifier is worked out afresh.
    static void Restart() { LocalUser::ResetCache(); }
};

TEST_F(LocalUserTest, TheInstallIdentifierIsTheIdAndIsNotStored) {
    DeviceId("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(LocalUser::instance().id(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(prefs->Has("LocalUserId"));

    DeviceId("fedcba9876543210fedcba9876543210");
    EXPECT_EQ(LocalUser::instance().id(), "0123456789abcdef0123456789abcdef") << "fixed for the run";
    Restart();
    EXPECT_EQ(LocalUser::instance().id(), "fedcba9876543210fedcba9876543210");
}

TEST_F(LocalUserTest, WithoutAnInstallIdentifierOneIsGeneratedStoredAndKept) {
    for (const char* none : {"n/a", ""}) {
        SCOPED_TRACE(none);
        // Clearing the preferences and the cache keeps the second round from finding the id stored
        // by the first.
        SavePrefs::DeleteAll();
        Restart();
        DeviceId(none);
        const std::string first = LocalUser::instance().id();
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));
        EXPECT_EQ(SavePrefs::GetString("LocalUserId"), first);
        Restart();
        EXPECT_EQ(LocalUser::instance().id(), first);

        // A restore deletes the stored one: this run keeps its id, the next makes a new one.
        SavePrefs::DeleteKeyString("LocalUserId");
        EXPECT_EQ(LocalUser::instance().id(), first);
        Restart();
        EXPECT_NE(LocalUser::instance().id(), first);
    }
}

TEST_F(LocalUserTest, TheUserNameIsTheDevicesOrProfile) {
    const std::pair<const char*, const char*> cases[] = {{"Pixel 9", "Pixel 9"}, {"n/a", "Profile"}, {"", "Profile"}};
    for (const auto& [device, expected] : cases) {
        // No Restart between cases: unlike the id, the name must follow the device fact at once.
        DeviceFacts::Current().name = [device] { return std::string(device); };
        EXPECT_EQ(LocalUser::instance().userName(), expected);
    }
    // With no fake installed, the default facts must lead to the fallback too.
    DeviceFacts::Current() = DeviceFacts{};
    EXPECT_EQ(LocalUser::instance().userName(), "Profile");
}

}  // namespace
