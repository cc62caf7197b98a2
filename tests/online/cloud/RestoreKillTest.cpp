// A game killed while it writes its progress, and while it restores a backup, must come back with
// the state of one whole frame: never a restore half applied, never a committed frame lost.
#include "online/cloud/BackupStruct.h"

#include "core/support/StateFixture.h"
#include "platform/app/DataFolder.h"
#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kCounters = 10;
constexpr int kRestored = 500;

std::string Counter(int i) { return "c" + std::to_string(i); }
std::string Restored(int i) { return "k" + std::to_string(i); }

// Runs in the forked child until it is killed. Every frame sets the counters to the frame number
// through SavePrefs; every tenth frame instead restores a record of 500 keys (and the counters)
// holding that number. Each newly durable frame number goes to the pipe.
[[noreturn]] void Burst(const std::filesystem::path& dir, int out) {
    auto prefs = platform::Preferences::Open(*platform::DataFolder::Open(dir));
    SavePrefs::SetStore(prefs.get());
    prefs->SetFrameLoop(true);
    int frame = SavePrefs::GetInt(Counter(0), 0);
    std::vector<std::pair<std::uint64_t, int>> handOffs;
    int reported = -1;
    for (;;) {
        ++frame;
        if (frame % 10 == 0) {
            BackupStruct record;
            record.keysInt["StageCurrent"] = 1;
            for (int i = 0; i < kCounters; ++i) record.keysInt[Counter(i)] = frame;
            for (int i = 0; i < kRestored; ++i) record.keysInt[Restored(i)] = frame;
            record.ForceData();
        } else {
            for (int i = 0; i < kCounters; ++i) SavePrefs::SetInt(Counter(i), frame);
        }
        prefs->EndFrame();
        handOffs.emplace_back(prefs->LastHandOff(), frame);
        const std::uint64_t committed = prefs->CommittedThrough();
        int durable = -1;
        for (auto& [seq, f] : handOffs) {
            if (seq <= committed) durable = f;
        }
        std::erase_if(handOffs, [&](const auto& h) { return h.first <= committed; });
        if (durable > reported) {
            reported = durable;
            if (::write(out, &durable, sizeof durable) != sizeof durable) _exit(2);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

class RestoreKill : public statetest::StateFixture {};

TEST_F(RestoreKill, AKilledRestoreLeavesTheOldStateOrTheWholeRecord) {
    platform::testing::ScratchFolder dir;
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> delayMs(1, 200);
    for (int round = 0; round < 20; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Burst(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int lastReported = 0, value;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
        ::close(pipeFds[0]);

        auto disk = platform::Preferences::Open(*platform::DataFolder::Open(dir.Path()));
        ASSERT_TRUE(disk->State().kind == platform::OpenState::Kind::Clean ||
                    disk->State().kind == platform::OpenState::Kind::Created)
            << "round " << round << ": " << disk->State().reason;
        SavePrefs::SetStore(disk.get());
        const int frame = SavePrefs::GetInt(Counter(0), 0);
        for (int i = 0; i < kCounters; ++i) {
            ASSERT_EQ(SavePrefs::GetInt(Counter(i), 0), frame) << "round " << round << ": a frame was split at " << i;
        }
        // The keys of the last restore at or before that frame, all of them, or none before the first.
        const int restore = frame - frame % 10;
        for (int i = 0; i < kRestored; ++i) {
            ASSERT_EQ(SavePrefs::GetInt(Restored(i), -1), restore >= 10 ? restore : -1)
                << "round " << round << ": a restore was half applied at " << i;
        }
        EXPECT_GE(frame, lastReported) << "round " << round << ": a committed frame was lost";
        SavePrefs::SetStore(prefs.get());
    }
}

}  // namespace
