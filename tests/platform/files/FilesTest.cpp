/*
 * Checks which folder and file names can be turned into a FileName, then what Files does with them
 * on a real disk. Every read and write takes a FileName, so the name rules act before the disk is
 * touched. Files adds its own barrier against symbolic links, which a well-formed name can still
 * lead to. Each disk test works in scratch folders of its own.
 */
#include "platform/files/Files.h"

#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

TEST(FileName, OnlyPlainNamesOneLevelDeepAreAccepted) {
    struct Case {
        std::string folder, name;
        bool ok;
    };
    // The length limit sits between 64 and 65 characters. The folder obeys rules too: "a/b" and
    // ".." fail there even with a good name beside them. The NUL case passes its length
    // explicitly, since a plain literal would end at the NUL and become the valid name "nul".
    const Case cases[] = {
        {"", "save.json", true},
        {"flags", "fr.png", true},
        {"_cache", "a-b_c.1", true},
        {"", std::string(64, 'a'), true},
        {"", std::string(65, 'a'), false},
        {"", "", false},
        {"", "..", false},
        {"", "a..b", false},
        {"", ".hidden", false},
        {"", "trailing.", false},
        {"", "-dash", false},
        {"", "a/b", false},
        {"a/b", "c", false},
        {"..", "c", false},
        {"", "back\\slash", false},
        {"", "tab\there", false},
        {"", "new\nline", false},
        {"", std::string("nul\0x", 5), false},
        {"", "space name", false},
        {"", "caf\xC3\xA9", false},
        {"", "%2e%2e", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileName::Make(c.folder, c.name).has_value(), c.ok) << "'" << c.folder << "' / '" << c.name << "'";
    }
}

TEST(Files, ReadWriteStayBelowTheFilesFolder) {
    testing::ScratchFolder dir;
    Files files(*DataFolder::Open(dir.Path()));
    auto name = *FileName::Make("cache", "a.bin");
    EXPECT_FALSE(files.Read(name, 100));
    ASSERT_TRUE(files.Write(name, std::string("x\0y", 3)));
    EXPECT_EQ(files.Read(name, 100), std::string("x\0y", 3));
    // The file holds three bytes. A cap of two gives no result at all, not the first two bytes.
    EXPECT_FALSE(files.Read(name, 2)) << "over the cap";
    EXPECT_TRUE(std::filesystem::exists(dir / "files" / "cache" / "a.bin"));
    // A second write replaces the whole content.
    ASSERT_TRUE(files.Write(name, "second"));
    EXPECT_EQ(files.Read(name, 100), "second");
    EXPECT_TRUE(files.Exists(name));
    EXPECT_TRUE(files.Remove(name));
    EXPECT_FALSE(files.Exists(name));
}

TEST(Files, APlantedLinkRedirectsNothing) {
    testing::ScratchFolder dir, outside;
    testing::WriteAll(outside / "secret.txt", "outside");
    std::filesystem::create_directories(dir / "files");
    std::filesystem::create_symlink(outside / "secret.txt", dir / "files" / "link.txt");
    // Two kinds of link are planted: one in place of the file, one in place of its folder. The
    // second matters because the last part of the path is then an ordinary file.
    std::filesystem::create_directory_symlink(outside.Path(), dir / "files" / "dirlink");
    Files files(*DataFolder::Open(dir.Path()));
    EXPECT_FALSE(files.Read(*FileName::Make("link.txt"), 100));
    EXPECT_FALSE(files.Read(*FileName::Make("dirlink", "secret.txt"), 100));
    // The refusal alone would not show that nothing was created, so the outside folder is
    // inspected as well.
    EXPECT_FALSE(files.Write(*FileName::Make("dirlink", "new.txt"), "x"));
    EXPECT_FALSE(std::filesystem::exists(outside / "new.txt"));
    EXPECT_EQ(testing::ReadAll(outside / "secret.txt"), "outside");
}

}  // namespace
}  // namespace platform
