/*
 * Checks that preferences survive closing and reopening, that bad writes leave the old values in
 * place, and that the changes of one frame are stored together. Tests on disk write inside a
 * block, let the object go, and open the same folder again, so the second half reads only what
 * reached the file. In the frame loop, changes are visible to reads at once but are handed over at
 * EndFrame, and Flush waits for the commit. The last test covers the merging of batches on its
 * own, without a store.
 */
#include "platform/prefs/Preferences.h"

#include "platform/common/ScratchFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace platform {
namespace {

using testing::ScratchFolder;

std::unique_ptr<Preferences> OpenIn(const ScratchFolder& dir) { return Preferences::Open(*DataFolder::Open(dir.Path())); }

// Compares bits because -0.0f == 0.0f is true, so a lost sign would go unnoticed.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Preferences, ValuesRoundTripThroughTheFile) {
    ScratchFolder dir;
    const std::string withNul("a\0b", 3);
    // Used as key and value alike; both must come back as plain data.
    const std::string injection = "x'); DELETE FROM prefs; --";
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before
    // it is stored.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            16777217.0f};
    {
        auto prefs = OpenIn(dir);
        EXPECT_EQ(prefs->State().kind, OpenState::Kind::Created);
        prefs->SetInt("int.max", std::numeric_limits<std::int64_t>::max());
        prefs->SetInt("int.min", std::numeric_limits<std::int64_t>::min());
        for (int i = 0; i < 5; ++i) prefs->SetFloat("float" + std::to_string(i), floats[i]);
        prefs->SetString("empty", "");
        prefs->SetString("nul", withNul);
        prefs->SetString("unicode", "Привет, 世界 🎮");
        prefs->SetString(injection, injection);
        // 1048576 bytes is the longest string accepted; one more is refused in a later test.
        prefs->SetString("big", std::string(1 << 20, 'z'));
    }
    auto prefs = OpenIn(dir);
    EXPECT_EQ(prefs->State().kind, OpenState::Kind::Clean);
    EXPECT_EQ(prefs->GetInt("int.max", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(prefs->GetInt("int.min", 0), std::numeric_limits<std::int64_t>::min());
    for (int i = 0; i < 5; ++i) {
        // The default of 1.0f is none of the stored values, so a missing entry cannot pass for a
        // match.
        EXPECT_TRUE(SameBits(prefs->GetFloat("float" + std::to_string(i), 1.0f), floats[i])) << i;
    }
    // Without a default the getter returns an optional, which tells a stored empty string from a
    // missing entry.
    EXPECT_EQ(prefs->GetString("empty"), std::optional<std::string>(""));
    EXPECT_EQ(prefs->GetString("nul"), withNul);
    EXPECT_EQ(prefs->GetString("unicode"), "Привет, 世界 🎮");
    EXPECT_EQ(prefs->GetString(injection), injection);
    EXPECT_EQ(prefs->GetString("big", "").size(), std::size_t{1} << 20);
}

TEST(Preferences, EachEntryHasOneKind) {
    auto prefs = Preferences::InMemory();
    // A getter of another kind treats the entry as missing and returns its default, without
    // converting.
    prefs->SetString("n", "5");
    EXPECT_EQ(prefs->GetInt("n", -1), -1) << "the string \"5\" is not the int 5";
    EXPECT_EQ(prefs->GetFloat("n", -1.0f), -1.0f);
    prefs->SetInt("n", 5);
    EXPECT_EQ(prefs->GetInt("n", -1), 5);
    EXPECT_EQ(prefs->GetString("n"), std::nullopt) << "a set of another kind replaces the entry";
    prefs->SetFloat("n", 2.5f);
    EXPECT_EQ(prefs->GetInt("n", -1), -1);
    EXPECT_EQ(prefs->GetFloat("n", 0), 2.5f);
}

TEST(Preferences, RefusedWritesChangeNothing) {
    ScratchFolder dir;
    // The length limit is 256 bytes, so 257 fails. The byte strings are broken UTF-8: a wrong
    // second byte, an encoded surrogate, and a four-byte character cut after three. A NUL is
    // refused in a key although a value may hold one.
    const std::string badKeys[] = {"", std::string(257, 'k'), "\xC3\x28", "\xED\xA0\x80", std::string("a\0b", 3),
                                   "\xF0\x9F\x8E"};
    {
        auto prefs = OpenIn(dir);
        engine::LogCapture log;
        for (const auto& key : badKeys) {
            prefs->SetInt(key, 1);
            prefs->SetString(key, "x");
            EXPECT_FALSE(prefs->Has(key));
            EXPECT_EQ(prefs->GetInt(key, 7), 7);
        }
        prefs->SetFloat("f", 1.5f);
        // NaN and infinity are refused, and the 1.5 set before them stays.
        prefs->SetFloat("f", std::nanf(""));
        prefs->SetFloat("f", std::numeric_limits<float>::infinity());
        prefs->SetString("s", "kept");
        prefs->SetString("s", std::string((1 << 20) + 1, 'x'));
        EXPECT_EQ(prefs->GetFloat("f", 0), 1.5f);
        EXPECT_EQ(prefs->GetString("s"), "kept");
        // Fifteen writes above are refused; the bound is loose and does not require a warning for
        // each.
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 4);
        prefs->SetString(std::string(256, 'k'), "longest key");
        prefs->Delete("missing");
    }
    auto prefs = OpenIn(dir);
    EXPECT_EQ(prefs->GetFloat("f", 0), 1.5f);
    EXPECT_EQ(prefs->GetString("s"), "kept");
    EXPECT_EQ(prefs->GetString(std::string(256, 'k')), "longest key");
}

TEST(Preferences, InsideTheFrameLoopAFrameIsOneDurableUnit) {
    ScratchFolder dir;
    {
        auto prefs = OpenIn(dir);
        prefs->SetInt("old", 1);
        prefs->SetFrameLoop(true);
        prefs->SetInt("a", 1);
        EXPECT_EQ(prefs->GetInt("a", 0), 1) << "visible to the next read at once";
        // This also shows that "old", set before the frame loop began, has been committed by now.
        EXPECT_EQ(prefs->CommittedThrough(), prefs->LastHandOff()) << "nothing handed over before the frame ends";
        // Order within the frame counts: the clear removes the stored "old" and the pending "a",
        // but not "c", which is set after it.
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->Has("old"));
        prefs->SetInt("b", 2);
        prefs->Delete("b");
        prefs->SetString("c", "3");
        // Hands the frame's changes over; Flush then waits until they are committed, which makes
        // the two counters equal again.
        prefs->EndFrame();
        EXPECT_TRUE(prefs->Flush());
        EXPECT_EQ(prefs->CommittedThrough(), prefs->LastHandOff());
    }
    auto prefs = OpenIn(dir);
    EXPECT_FALSE(prefs->Has("old"));
    EXPECT_FALSE(prefs->Has("b"));
    EXPECT_EQ(prefs->GetInt("a", 0), 0) << "the clear later in the frame removed it";
    EXPECT_EQ(prefs->GetString("c"), "3");
}

// Frames reuse the storage of batches already committed: nothing of an earlier frame's change (its
// kind, its string, its erase) may carry over into a later one that lands in the same place.
TEST(Preferences, AReusedBatchCarriesOnlyItsOwnFrame) {
    ScratchFolder dir;
    const std::string longText(64, 's');
    {
        auto prefs = OpenIn(dir);
        prefs->SetFrameLoop(true);
        // Key and value both exceed the usual small-string buffer, so they own heap memory that
        // reuse could leave behind.
        prefs->SetString("a key long enough to need the heap", longText);
        prefs->SetInt("i", 1);
        prefs->SetString("t", "x");
        prefs->EndFrame();
        // Flushing after each frame gets its batch committed, so its storage is free for the next
        // frame.
        ASSERT_TRUE(prefs->Flush());
        // The first change of this frame has the same key as before but another kind, and the
        // second is an erase where a set was.
        prefs->SetInt("a key long enough to need the heap", 7);
        prefs->Delete("i");
        prefs->EndFrame();
        ASSERT_TRUE(prefs->Flush());
        // A frame with a single change follows longer ones, so leftover entries behind it would
        // bring old changes back.
        prefs->SetFloat("u", 0.5f);
        prefs->EndFrame();
        ASSERT_TRUE(prefs->Flush());
        prefs->SetFrameLoop(false);
    }
    auto prefs = OpenIn(dir);
    EXPECT_EQ(prefs->GetInt("a key long enough to need the heap", 0), 7);
    EXPECT_EQ(prefs->GetString("a key long enough to need the heap"), std::nullopt);
    EXPECT_FALSE(prefs->Has("i"));
    EXPECT_EQ(prefs->GetString("t"), "x");
    EXPECT_EQ(prefs->GetFloat("u", 0), 0.5f);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Builds a batch by hand, with the integer changes in the given order, so that the test can check
// positions after a merge.
PrefsBatch Batch(std::uint64_t seq, bool clearAll, std::vector<std::pair<std::string, std::int64_t>> sets) {
    PrefsBatch b;
    b.seq = seq;
    b.clearAll = clearAll;
    for (auto& [key, v] : sets) {
        PrefsChange c;
        c.key = key;
        c.intValue = v;
        b.changes.push_back(c);
    }
    return b;
}

TEST(PrefsBatch, WaitingFramesJoinWithoutSplittingOrRepeating) {
    PrefsBatch waiting = Batch(1, false, {{"a", 1}, {"b", 1}});
    // "a" is overwritten in its place, "b" stays and "c" is appended, giving a=2, b=1, c=2. The
    // merged batch takes the later number, so committing it covers both frames.
    waiting.Merge(Batch(2, false, {{"a", 2}, {"c", 2}}));
    ASSERT_EQ(waiting.changes.size(), 3u) << "each key once";
    EXPECT_EQ(waiting.changes[0].intValue, 2) << "the later value wins";
    EXPECT_EQ(waiting.seq, 2u);
    waiting.Merge(Batch(3, true, {{"d", 3}}));
    EXPECT_TRUE(waiting.clearAll);
    ASSERT_EQ(waiting.changes.size(), 1u) << "a later clear discards what came before it";
    // The clear flag must outlast later merges, since what is already stored still has to be
    // erased before "d" and "e" are written.
    waiting.Merge(Batch(4, false, {{"d", 4}, {"e", 4}}));
    EXPECT_TRUE(waiting.clearAll);
    ASSERT_EQ(waiting.changes.size(), 2u);
    EXPECT_EQ(waiting.changes[0].intValue, 4);
}

}  // namespace
}  // namespace platform
