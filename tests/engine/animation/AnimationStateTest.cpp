// Track timing, event order and queued/empty hand-overs of the skeleton stand-in, driven frame by
// frame at 1/60 s the way the animation phase drives it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The frame numbers expected below follow from this step: an event at 0.3 s falls on frame 18.
constexpr float kFrame = 1.0f / 60.0f;

SkeletonEventData Ev(const char* name, float time) {
    SkeletonEventData e;
    e.name = name;
    e.time = time;
    return e;
}

SkeletonAnimationData Anim(const char* name, float duration, bool loop, std::vector<SkeletonEventData> events = {}) {
    SkeletonAnimationData a;
    a.name = name;
    a.duration = duration;
    a.loop = loop;
    a.events = std::move(events);
    return a;
}

// Lengths and event times are chosen to fall on whole frames: 0.25 s is frame 15 and 0.8 s is
// frame 48. The attack has one event at 0 and one at 0.9, past its end at 0.5, to cover both
// borders.
SkeletonData MakeData() {
    SkeletonData d;
    d.name = "test";
    d.animations.push_back(Anim("loop1", 1.0f, true, {Ev("hit", 0.3f)}));
    d.animations.push_back(Anim("die", 0.8f, false));
    d.animations.push_back(Anim("attack", 0.5f, false, {Ev("prelude", 0.0f), Ev("shoot", 0.25f), Ev("late", 0.9f)}));
    d.animations.push_back(Anim("idle", 1.0f, true));
    return d;
}

// Writes "frame kind name[/event]" for every state callback, so a test reads as a timeline.
struct Timeline {
    std::vector<std::string> lines;
    int frame = 0;

    // The listeners hold this pointer, so a Timeline must stay in place while the state can still
    // call back. It has to be attached before the first SetAnimation, or the start line at frame 0
    // is missed.
    explicit Timeline(AnimationState& s) {
        s.start.AddListener([this](TrackEntry& e) { Add("start", e); });
        s.end.AddListener([this](TrackEntry& e) { Add("end", e); });
        s.complete.AddListener([this](TrackEntry& e) { Add("complete", e); });
        s.event.AddListener([this](TrackEntry& e, const SkeletonEventData& ev) { Add("event", e, ev.name); });
    }
    void Add(const char* kind, TrackEntry& e, const std::string& ev = "") {
        std::string name = e.isEmpty() ? "<empty>" : e.animationName();
        lines.push_back(std::to_string(frame) + " " + kind + " " + name + (ev.empty() ? "" : "/" + ev));
    }
    void Run(AnimationState& s, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so callbacks from the first update carry frame 1 and
            // frame 0 is left for those fired by setup calls.
            ++frame;
            s.Update(kFrame);
        }
    }
};

struct LoopCase {
    float timeScale;
    std::vector<std::string> expected;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << "timeScale " << c.timeScale; }

class LoopEvents : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopEvents, EachEventBeforeItsLoopsComplete) {
    SkeletonData data = MakeData();
    // The state is handed the address of data. Declaring data first keeps it alive until the state
    // is gone, and the other tests keep the same order.
    AnimationState state(&data);
    state.timeScale = GetParam().timeScale;
    Timeline tl(state);
    state.SetAnimation(0, "loop1", true);
    tl.Run(state, 150);  // 2.5 s
    EXPECT_EQ(tl.lines, GetParam().expected);
}

// At normal speed the hit falls on 18 and again one loop of 60 frames later, on 78 and 138. At
// half speed the numbers double to 36 and 120, and the second hit would be on 156, after the 150
// frames of the run. At speed 0 only the start is seen.
INSTANTIATE_TEST_SUITE_P(TimeScales, LoopEvents,
                         ::testing::Values(LoopCase{1.0f,
                                                    {"0 start loop1", "18 event loop1/hit", "60 complete loop1",
                                                     "78 event loop1/hit", "120 complete loop1", "138 event loop1/hit"}},
                                           LoopCase{0.5f, {"0 start loop1", "36 event loop1/hit", "120 complete loop1"}},
                                           LoopCase{0.0f, {"0 start loop1"}}));

TEST(AnimationState, NonLoopingCompletesOnceAndStaysCurrent) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    Timeline tl(state);
    TrackEntry& die = state.SetAnimation(1, "die", false);
    EXPECT_FLOAT_EQ(die.duration(), 0.8f);
    // One frame short of 0.8 s, so only the start line may be there.
    tl.Run(state, 47);
    EXPECT_EQ(tl.lines.size(), 1u);
    tl.Run(state, 60);
    EXPECT_EQ(tl.lines, (std::vector<std::string>{"0 start die", "48 complete die"}));
    ASSERT_EQ(state.GetCurrent(1), &die);
    // The track time runs on after the end: 107 frames are about 1.78 s, while the animation lasts
    // 0.8. A finished entry stays current until something replaces or clears it.
    EXPECT_GT(die.trackTime(), 1.7f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationState, EventsAtZeroFireOnFirstUpdateAndEventsPastTheEndNever) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    Timeline tl(state);
    state.SetAnimation(0, "attack", false);
    // Long enough to pass frame 54, where the event at 0.9 s would fall if the end of the
    // animation did not cut it off.
    tl.Run(state, 120);
    EXPECT_EQ(tl.lines, (std::vector<std::string>{"0 start attack", "1 event attack/prelude", "15 event attack/shoot",
                                                  "30 complete attack"}));
}

TEST(AnimationState, SpedUpEntryHandsOverToEmptyAfterItsOwnDelay) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    Timeline tl(state);
    TrackEntry& die = state.SetAnimation(1, "die", false);
    die.timeScale = 2.0f;
    // The delay of 0.8 counts in the time of die, which runs at double speed, so the hand-over
    // comes after 0.4 s, on frame 24. The empty entry then lasts its 0.2 s at normal speed, 12
    // frames, and ends on 36.
    state.AddEmptyAnimation(1, 0.2f, 0.8f);
    tl.Run(state, 23);
    EXPECT_EQ(state.GetCurrent(1), &die);
    tl.Run(state, 1);  // 0.4 s: die has played 0.8 of its own time
    ASSERT_NE(state.GetCurrent(1), nullptr);
    EXPECT_TRUE(state.GetCurrent(1)->isEmpty());
    tl.Run(state, 11);
    EXPECT_NE(state.GetCurrent(1), nullptr);
    tl.Run(state, 1);  // 0.2 s after the hand-over
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_EQ(tl.lines, (std::vector<std::string>{"0 start die", "24 complete die", "24 end die", "24 start <empty>",
                                                  "36 end <empty>"}));
}

TEST(AnimationState, QueuedAnimationWaitsForDelayInPreviousTrackTime) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    Timeline tl(state);
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "die", false, 0.5f);
    // The delay is measured from the start of die and not of idle: 30 frames for idle plus 48 for
    // die gives 78. With a length of 0 the empty entry starts and ends in that same frame and
    // leaves the track free.
    state.AddEmptyAnimation(0, 0.0f, 0.8f);
    tl.Run(state, 120);
    EXPECT_EQ(tl.lines, (std::vector<std::string>{"0 start idle", "30 end idle", "30 start die", "78 complete die",
                                                  "78 end die", "78 start <empty>", "78 end <empty>"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationState, ChangeInsideCallbackStartsInTheSameDrain) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    std::vector<std::string> order;
    // Set before the state's listeners are added, so its own start does not show up in the order.
    TrackEntry& attack = state.SetAnimation(0, "attack", false);
    attack.complete.AddListener([&](TrackEntry& e) {
        order.push_back("entry complete " + e.animationName());
        // The change is made while complete is still being delivered. The state's own complete
        // listener still hears about attack first, and only then follow the end of attack and the
        // start of idle, all within one update.
        state.SetAnimation(0, "idle", true);
    });
    state.complete.AddListener([&](TrackEntry& e) { order.push_back("state complete " + e.animationName()); });
    state.end.AddListener([&](TrackEntry& e) { order.push_back("end " + e.animationName()); });
    state.start.AddListener([&](TrackEntry& e) { order.push_back("start " + e.animationName()); });
    // The attack lasts 30 frames, so nothing is heard for 29 and the whole chain comes with the
    // next one.
    for (int i = 0; i < 29; ++i) state.Update(kFrame);
    EXPECT_TRUE(order.empty());
    state.Update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"entry complete attack", "state complete attack", "end attack",
                                               "start idle"}));
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
}

TEST(AnimationState, ReplacingAndClearingGiveEndWithoutComplete) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    Timeline tl(state);
    state.SetAnimation(0, "attack", false);
    tl.Run(state, 10);
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "die", false, 5.0f);
    state.SetAnimation(2, "die", false);
    state.ClearTracks();
    // The two end lines for die belong to different entries: the one queued on track 0, which gets
    // an end although it had no start, and the one playing on track 2. Code that pairs start with
    // end has to allow for this.
    EXPECT_EQ(tl.lines, (std::vector<std::string>{"0 start attack", "1 event attack/prelude", "10 end attack",
                                                  "10 start idle", "10 start die", "10 end idle", "10 end die",
                                                  "10 end die"}));
    for (int t = 0; t < AnimationState::kTrackCount; ++t) EXPECT_EQ(state.GetCurrent(t), nullptr);
}

TEST(AnimationState, UnknownAnimationLogsOnceAndCompletesAtNextUpdate) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    // The error is logged once per key for the whole process, so the keys are cleared in case an
    // earlier test has already used this one.
    Log::ForgetOnceKeys();
    LogCapture log;
    Timeline tl(state);
    TrackEntry& e = state.SetAnimation(0, "nope", false);
    EXPECT_TRUE(e.isMissing());
    EXPECT_EQ(e.duration(), 0.0f);
    EXPECT_EQ(e.animationName(), "nope");
    // Set again with loop on: there is no second error, and a missing animation completes a single
    // time even when looping, as frames 2 and 3 add nothing.
    state.SetAnimation(0, "nope", true);
    tl.Run(state, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("nope"));
    EXPECT_EQ(tl.lines,
              (std::vector<std::string>{"0 start nope", "0 end nope", "0 start nope", "1 complete nope"}));
}

TEST(AnimationState, BadTrackAndRunawayCallbacksAreContained) {
    SkeletonData data = MakeData();
    AnimationState state(&data);
    Log::ForgetOnceKeys();
    LogCapture log;
    // A track out of range still gives back an entry that can be used, so callers can chain on the
    // result, but it is not attached to a track.
    TrackEntry& stray = state.SetAnimation(7, "idle", true);
    EXPECT_EQ(stray.trackIndex(), 7);
    EXPECT_EQ(state.GetCurrent(7), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // Each start re-sets the animation, so the drain would never end on its own.
    int starts = 0;
    state.start.AddListener([&](TrackEntry&) {
        ++starts;
        state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "idle", true);
    // The drain stops at its limit and logs that, instead of hanging, and the track is still left
    // with a current entry.
    EXPECT_LE(starts, AnimationState::kDrainLimit);
    EXPECT_TRUE(log.Contains("callbacks in one drain"));
    ASSERT_NE(state.GetCurrent(0), nullptr);
}

// Entries are shared between states: one torn down with entries playing, queued and ended hands
// them on clean, so another state's new plays neither carry its listeners nor its progress.
TEST(AnimationState, EntriesOfATornDownStateComeBackClean) {
    SkeletonData data = MakeData();
    int staleCalls = 0;
    {
        AnimationState gone(&data);
        TrackEntry& playing = gone.SetAnimation(0, "loop1", true);
        playing.event.AddListener([&](TrackEntry&, const SkeletonEventData&) { ++staleCalls; });
        playing.complete.AddListener([&](TrackEntry&) { ++staleCalls; });
        // At triple speed ten frames cover 0.5 s of loop1, enough to pass its hit at 0.3, so the
        // entry is torn down with progress and used listeners on it.
        playing.timeScale = 3.0f;
        gone.AddAnimation(0, "die", false, 0.5f).end.AddListener([&](TrackEntry&) { ++staleCalls; });
        gone.SetAnimation(1, "attack", false).start.AddListener([&](TrackEntry&) { ++staleCalls; });
        for (int i = 0; i < 10; ++i) gone.Update(kFrame);
    }
    staleCalls = 0;  // what fired while its own state lived
    AnimationState next(&data);
    Timeline tl(next);
    // Each pass replaces the entry before it, so several entries are taken in turn and checked for
    // leftover time, speed or delay.
    for (const char* name : {"loop1", "die", "attack", "idle"}) {
        TrackEntry& e = next.SetAnimation(0, name, false);
        EXPECT_EQ(e.trackTime(), 0.0f);
        EXPECT_EQ(e.timeScale, 1.0f);
        EXPECT_EQ(e.delay(), 0.0f);
    }
    next.AddAnimation(1, "loop1", true, 0.0f);
    // 70 frames carry loop1 past its hit on 18 and its complete on 60, so a listener left over
    // from the first state would have had its chance to fire.
    tl.Run(next, 70);
    EXPECT_EQ(staleCalls, 0);
    EXPECT_EQ(next.GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(next.GetCurrent(1)->animationName(), "loop1");
}

}  // namespace
}  // namespace engine
