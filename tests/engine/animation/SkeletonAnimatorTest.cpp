// The skeleton component in a running frame: subscription from a sibling's Awake, AnimationName
// set every frame, deactivation, and the two clocks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/assets/Instantiate.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Guarded like the controller table: SetUp runs before each test, but the skeleton is added once
// per process.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    AnimationAssets::AddSkeletons(ParseSkeletonData(R"({"skeletons": [{"name": "skeleton_test", "setup": "body",
        "animations": [
          {"name": "idle", "duration": 1.0, "loop": true, "events": [{"name": "step", "time": 0.5}]},
          {"name": "run", "duration": 0.5, "loop": true, "frames": ["run_a", "run_b"], "frameRate": 4},
          {"name": "run_with_a_name_longer_than_most", "duration": 0.5, "loop": true}]}]})",
                                                    "test"));
}

// Subscribes to its sibling skeleton in Awake, which may run before the skeleton's own.
class Listener : public Behaviour {
public:
    // Borrowed from the test and read when an event arrives, so it can be pointed at another list
    // after Awake has subscribed.
    std::vector<std::string>* out = nullptr;
    void Awake() override {
        auto* s = GetComponent<SkeletonAnimator>();
        // The sibling's state has to accept listeners even if the skeleton's own Awake has not run
        // yet.
        s->state().start.AddListener(*this, [this](TrackEntry& e) { out->push_back("start " + e.animationName()); });
        s->state().event.AddListener(*this, [this](TrackEntry&, const SkeletonEventData& ev) {
            out->push_back(std::to_string(Time::frameCount()) + " " + ev.name);
        });
    }
};

class SkeletonAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterOnce(); }
    Runtime rt;
};

TEST_F(SkeletonAnimatorTest, SiblingAddedFirstSubscribesInAwake) {
    std::vector<std::string> heard;
    // Creating the object inactive holds back Awake until both components exist. Otherwise the
    // listener's Awake would run on being added and find no skeleton.
    auto& obj = GameObject::Create("Hero", {.active = false});
    obj.AddComponent<Listener>().out = &heard;
    obj.AddComponent<SkeletonAnimator>({.skeletonData = "skeleton_test"});
    obj.SetActive(true);
    obj.GetComponent<SkeletonAnimator>()->SetAnimationName("idle");
    rt.Step(60);
    // The start is heard during SetAnimationName, before any frame. Over 60 frames the step event
    // at 0.5 s comes once, in frame 30, and wrapping round the loop raises no second start.
    EXPECT_EQ(heard, (std::vector<std::string>{"start idle", "30 step"}));
}

TEST_F(SkeletonAnimatorTest, AnimationNameSetEveryFrameDoesNotRestart) {
    auto& obj = GameObject::Create("Hero");
    // The name given here starts the track while the component is being added, before the
    // listeners below exist, so that first start is not counted.
    auto& s = obj.AddComponent<SkeletonAnimator>({.skeletonData = "skeleton_test", .animationName = "run"});
    int starts = 0, ends = 0;
    s.state().start.AddListener([&](TrackEntry&) { ++starts; });
    s.state().end.AddListener([&](TrackEntry&) { ++ends; });
    for (int i = 0; i < 45; ++i) {
        // Naming the animation that track 0 already plays has to leave it alone. A restart per
        // frame would hold the track time near zero.
        s.SetAnimationName("run");
        rt.Step();
    }
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, 0);
    // Track time does not wrap with the loop: 45 frames give 0.75 s although the animation lasts
    // 0.5 s.
    EXPECT_NEAR(s.state().GetCurrent(0)->trackTime(), 0.75f, 1e-4f);
    // Frames at 4 a second over a 0.5 s loop: 0.75 s is the second frame of the second loop.
    EXPECT_EQ(s.CurrentSpriteName(), "run_b");
    SkeletonAnimator::DrawCue cue = s.GetDrawCue();
    EXPECT_EQ(cue.animation, "run");
    // Progress does wrap: 0.75 s is 0.25 s into the second loop, and 0.25 / 0.5 is 0.5.
    EXPECT_NEAR(cue.progress, 0.5f, 1e-3f);
    // A different name replaces the entry at once, raising one end and one start without a Step.
    s.SetAnimationName("idle");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(s.AnimationName(), "idle");
    // The idle animation lists no frames, so the sprite falls back to the skeleton's setup sprite.
    EXPECT_EQ(s.CurrentSpriteName(), "body");
}

// Whatever changed track 0 since the name was last set, setting it again plays it again; set
// twice in a row it does not restart, short name or long.
TEST_F(SkeletonAnimatorTest, AnimationNameSetAfterTheTrackChangedUnderItPlaysAgain) {
    const std::string longName = "run_with_a_name_longer_than_most";
    struct Case {
        const char* what;
        std::string name;
        std::function<void(SkeletonAnimator&, Runtime&)> change;
    };
    // Each change leaves track 0 without the case's name, some at once and some only after a few
    // frames, which is why the changes also receive the Runtime.
    const std::vector<Case> cases = {
        {"queued entry took over", "run",
         [](SkeletonAnimator& s, Runtime& rt) {
             // The queued entry waits 0.1 s, or 6 frames, so 10 steps carry the track past the
             // switch.
             s.state().AddAnimation(0, "idle", true, 0.1f);
             rt.Step(10);
         }},
        {"empty entry freed the track", "run",
         [](SkeletonAnimator& s, Runtime& rt) {
             // Fading to empty takes 0.05 s, or 3 frames, and the remaining steps let the finished
             // entry free the track.
             s.state().SetEmptyAnimation(0, 0.05f);
             rt.Step(5);
         }},
        {"track cleared", "run", [](SkeletonAnimator& s, Runtime&) { s.state().ClearTrack(0); }},
        {"other animation set on the state", "run", [](SkeletonAnimator& s, Runtime&) { s.state().SetAnimation(0, "idle", true); }},
        {"data switched off", "run", [](SkeletonAnimator& s, Runtime&) { s.SetSkeletonData(""); }},
        {"long name, other animation set", longName,
         [](SkeletonAnimator& s, Runtime&) { s.state().SetAnimation(0, "idle", true); }},
        {"long name, queued entry took over", longName,
         [](SkeletonAnimator& s, Runtime& rt) {
             s.state().AddAnimation(0, "idle", true, 0.1f);
             rt.Step(10);
         }},
    };
    for (const Case& c : cases) {
        // Adds the case's description to any failure inside this pass.
        SCOPED_TRACE(c.what);
        auto& obj = GameObject::Create("Hero");
        auto& s = obj.AddComponent<SkeletonAnimator>({.skeletonData = "skeleton_test"});
        int starts = 0;
        // Counts only starts of the case's own name, so an idle started by the change does not
        // disturb the totals.
        s.state().start.AddListener([&](TrackEntry& e) { starts += e.animationName() == c.name ? 1 : 0; });
        s.SetAnimationName(c.name);
        rt.Step();
        // Second set with nothing changed in between: the count has to stay at 1.
        s.SetAnimationName(c.name);
        EXPECT_EQ(starts, 1);
        c.change(s, rt);
        // AnimationName answers from what track 0 holds now, not from the name last set. The set
        // below can therefore tell that the animation has to be played again.
        EXPECT_NE(s.AnimationName(), c.name);
        s.SetAnimationName(c.name);
        EXPECT_EQ(s.AnimationName(), c.name);
        EXPECT_EQ(starts, 2);
        // The listener refers to this pass's counter, so the object is destroyed before the next
        // case starts.
        Destroy(obj);
        rt.Step();
    }
}

TEST_F(SkeletonAnimatorTest, DeactivatedSkeletonKeepsItsTrackAndStandsStill) {
    auto& obj = GameObject::Create("Hero");
    auto& s = obj.AddComponent<SkeletonAnimator>({.skeletonData = "skeleton_test", .animationName = "idle"});
    rt.Step(10);
    // Deactivation freezes the entry instead of dropping it. This differs from the state animator,
    // which returns to its default state when it is activated again.
    obj.SetActive(false);
    rt.Step(20);
    ASSERT_NE(s.state().GetCurrent(0), nullptr);
    EXPECT_NEAR(s.state().GetCurrent(0)->trackTime(), 10.0f / 60.0f, 1e-4f);
    obj.SetActive(true);
    rt.Step(5);
    EXPECT_EQ(s.AnimationName(), "idle");
    // The 20 inactive frames add nothing: 10 frames before and 5 after give 15/60 s.
    EXPECT_NEAR(s.state().GetCurrent(0)->trackTime(), 15.0f / 60.0f, 1e-4f);
}

TEST_F(SkeletonAnimatorTest, AtTimeScaleZeroOnlyUnscaledSkeletonsMove) {
    auto& world = GameObject::Create("World").AddComponent<SkeletonAnimator>(
        {.skeletonData = "skeleton_test", .animationName = "idle"});
    auto& ui = GameObject::Create("Board").AddComponent<UiSkeleton>(
        {.skeletonData = "skeleton_test", .animationName = "idle"});
    auto& frozen = GameObject::Create("Frozen").AddComponent<SkeletonAnimator>(
        {.skeletonData = "skeleton_test", .animationName = "idle", .timeScale = 0.0f});
    // Unscaled mode ignores the global time scale but not the skeleton's own, which is 0 here, so
    // this one stays still too.
    frozen.updateMode = AnimationUpdateMode::Unscaled;
    Time::SetTimeScale(0.0f);
    rt.Step(30);
    EXPECT_EQ(ui.updateMode, AnimationUpdateMode::Unscaled);
    EXPECT_EQ(world.state().GetCurrent(0)->trackTime(), 0.0f);
    // UiSkeleton uses unscaled time without being told to, so 30 frames move it 0.5 s.
    EXPECT_NEAR(ui.state().GetCurrent(0)->trackTime(), 0.5f, 1e-4f);
    EXPECT_EQ(frozen.state().GetCurrent(0)->trackTime(), 0.0f);
}

TEST_F(SkeletonAnimatorTest, CopyOfAPlayingSkeletonStartsAfreshWithItsOwnListeners) {
    std::vector<std::string> heardByOriginal;
    auto& original = GameObject::Create("Hero", {.active = false});
    original.AddComponent<Listener>().out = &heardByOriginal;
    auto& s = original.AddComponent<SkeletonAnimator>({.skeletonData = "skeleton_test"});
    original.SetActive(true);
    s.SetAnimationName("idle");
    rt.Step(20);

    std::vector<std::string> heardByCopy;
    original.SetActive(false);  // copied inactive, so the copy's listener can be pointed first
    // The copy's listener also receives the pointer to the original's list, so it has to be
    // redirected before activation lets events through.
    GameObject& copy = Instantiate(original);
    original.SetActive(true);
    copy.GetComponent<Listener>()->out = &heardByCopy;
    copy.SetActive(true);
    auto& c = *copy.GetComponent<SkeletonAnimator>();
    EXPECT_EQ(c.AnimationName(), "idle");
    // The copy keeps the animation's name but not the 20 frames already played.
    EXPECT_EQ(c.state().GetCurrent(0)->trackTime(), 0.0f);
    rt.Step(30);
    // Starting from zero after frame 20, the copy reaches 0.5 s in frame 50. Its own listener
    // hears no start for the animation it was copied with.
    EXPECT_EQ(heardByCopy, (std::vector<std::string>{"50 step"}));
    // Switching the original off and on between frames costs it no time and raises no second
    // start, so its step still falls in frame 30.
    EXPECT_EQ(heardByOriginal, (std::vector<std::string>{"start idle", "30 step"}));
}

TEST_F(SkeletonAnimatorTest, MissingDataPlaysEverythingAsMissing) {
    // The warning about the data may be limited to once, so its memory is cleared before
    // capturing.
    Log::ForgetOnceKeys();
    LogCapture log;
    auto& s = GameObject::Create("Ghost").AddComponent<SkeletonAnimator>(
        {.skeletonData = "no_such_skeleton", .animationName = "idle"});
    rt.Step(2);
    ASSERT_NE(s.state().GetCurrent(0), nullptr);
    // An unknown animation still gets a track entry, marked missing, so callers find a current
    // entry rather than null.
    EXPECT_TRUE(s.state().GetCurrent(0)->isMissing());
    EXPECT_EQ(s.skeleton().FindAnimation("idle"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_skeleton"));
}

}  // namespace
}  // namespace engine
