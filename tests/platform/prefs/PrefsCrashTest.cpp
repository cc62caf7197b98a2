// A killed game must lose no committed frame and leave a file that opens again.
#include "platform/prefs/Preferences.h"

#include "platform/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Each frame rewrites this many keys, so a half-applied frame would show up as differing values
// among them.
constexpr int kKeys = 100;

std::string Key(int i) { return "k" + std::to_string(i); }

// Runs in the forked child until it is killed: every frame sets every key to the frame number,
// every tenth frame is a restore (clear, then every key), and each newly durable frame number is
// written to the pipe.
[[noreturn]] void Burst(const std::filesystem::path& dir, int out) {
    // The store is opened after the fork, so the child has a handle of its own and the parent's
    // later check starts from the files alone.
    auto prefs = Preferences::Open(*DataFolder::Open(dir));
    prefs->SetFrameLoop(true);
    // Numbering goes on from the stored frame. If the last round ended at 57, this child begins
    // with 58, so numbers keep rising over the rounds and the parent can compare them.
    std::int64_t frame = prefs->GetInt(Key(0), 0);
    std::vector<std::pair<std::uint64_t, std::int64_t>> handOffs;
    std::int64_t reported = -1;
    for (;;) {
        ++frame;
        if (frame % 10 == 0) prefs->DeleteAll();
        for (int i = 0; i < kKeys; ++i) prefs->SetInt(Key(i), frame);
        prefs->EndFrame();
        // Hand-off numbers and frame numbers are separate counts, so each pair is kept until its
        // commit is seen.
        handOffs.emplace_back(prefs->LastHandOff(), frame);
        std::uint64_t committed = prefs->CommittedThrough();
        std::int64_t durable = -1;
        // Pairs are in frame order, so the last match is the newest durable frame. With (5, 12),
        // (6, 13), (7, 14) and committed at 6, durable becomes 13 and only the last pair stays.
        for (auto& [seq, f] : handOffs) {
            if (seq <= committed) durable = f;
        }
        std::erase_if(handOffs, [&](const auto& h) { return h.first <= committed; });
        if (durable > reported) {
            reported = durable;
            // Eight bytes go into a pipe whole, so a kill can't leave half a number. _exit skips
            // the test runner's state copied by the fork.
            if (::write(out, &durable, sizeof durable) != sizeof durable) _exit(2);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

TEST(PrefsCrash, KilledMidBurstKeepsEveryCommittedFrame) {
    testing::ScratchFolder dir;
    std::mt19937 random(20250301);
    std::uniform_int_distribution<int> delayMs(1, 200);
    for (int round = 0; round < 20; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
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
        // The parent has closed its write end and the child is dead, so the read loop reaches end
        // of file. If the child was killed before its first report, lastReported stays 0.
        std::int64_t lastReported = 0, value;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) lastReported = value;
        ::close(pipeFds[0]);

        auto prefs = Preferences::Open(*DataFolder::Open(dir.Path()));
        // Created is allowed because the kill can come before the child has made the store.
        ASSERT_TRUE(prefs->State().kind == OpenState::Kind::Clean || prefs->State().kind == OpenState::Kind::Created)
            << "round " << round << ": " << prefs->State().reason;
        std::int64_t frame = prefs->GetInt(Key(0), 0);
        for (int i = 0; i < kKeys; ++i) {
            ASSERT_EQ(prefs->GetInt(Key(i), 0), frame) << "round " << round << ": a frame was split at key " << i;
        }
        // The stored frame may be ahead of the report, since the kill can fall between a commit
        // and the write to the pipe.
        EXPECT_GE(frame, lastReported) << "round " << round << ": a committed frame was lost";
    }
}

TEST(PrefsCrash, OutsideTheFrameLoopEachWriteIsDurableWhenItReturns) {
    testing::ScratchFolder dir;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto prefs = Preferences::Open(*DataFolder::Open(dir.Path()));
        prefs->SetInt("a", 1);
        prefs->SetString("b", "two");
        prefs->Delete("a");
        prefs->SetFloat("c", 3.5f);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Death by signal means that no destructor or exit handler could flush on the child's behalf.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto prefs = Preferences::Open(*DataFolder::Open(dir.Path()));
    // The key was set and then deleted, so its absence shows that the delete reached disk too.
    EXPECT_FALSE(prefs->Has("a"));
    EXPECT_EQ(prefs->GetString("b"), "two");
    EXPECT_EQ(prefs->GetFloat("c", 0), 3.5f);
}

}  // namespace
}  // namespace platform
