// Every committed fuzz input, corpus and regressions, through its target's own function, so the
// normal build checks the properties on each test run.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// These stand outside the unnamed namespace below: declared inside it they would have internal
// linkage and would not link to the targets' definitions.
int FuzzTarget_localisation_table(const std::uint8_t*, std::size_t);
int FuzzTarget_json_records(const std::uint8_t*, std::size_t);
int FuzzTarget_scrambled_number(const std::uint8_t*, std::size_t);
int FuzzTarget_daytime_reply(const std::uint8_t*, std::size_t);
int FuzzTarget_db_path(const std::uint8_t*, std::size_t);
int FuzzTarget_rest_response(const std::uint8_t*, std::size_t);

namespace {

namespace fs = std::filesystem;

// The name serves twice, as the input folder under each kind and as the suffix of the test's name,
// so it must be unique and made of letters, digits and underscores.
struct Target {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
    {"localisation_table", FuzzTarget_localisation_table},
    {"json_records", FuzzTarget_json_records},
    {"scrambled_number", FuzzTarget_scrambled_number},
    {"daytime_reply", FuzzTarget_daytime_reply},
    {"db_path", FuzzTarget_db_path},
    {"rest_response", FuzzTarget_rest_response},
};

// The content path must not end in a slash: /game/content gives /game/fuzz, but the parent of
// /game/content/ is /game/content itself.
fs::path FuzzFolder() { return fs::path(GAME_CONTENT_DIR).parent_path() / "fuzz"; }

// A folder that does not exist is skipped, so a target may have a corpus and no regressions.
// Subfolders are not entered, and the order of the files is whatever the file system gives.
std::vector<fs::path> Inputs(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path dir = FuzzFolder() / kind / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    return files;
}

class CorpusReplay : public testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryCommittedInputKeepsTheProperties) {
    const Target& target = GetParam();
    const std::vector<fs::path> files = Inputs(target.name);
    // Without this a target with no inputs would pass, as the loop would run zero times.
    ASSERT_FALSE(files.empty()) << "no committed inputs for " << target.name;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        // An empty file gives size 0 and possibly a null pointer, which the target has to accept.
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const std::exception& e) {
            // Records the failure with its file and goes on, so one run names each input that
            // throws a std::exception.
            ADD_FAILURE() << file << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
