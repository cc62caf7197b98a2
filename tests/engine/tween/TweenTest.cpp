// Tweens in a running frame: timing to the frame, exact end values, jumps, clocks, loops, kills by
// deactivation, and routines awaiting them. Frames are 1/60 s; "made in frame 1" means in frame
// 1's Update, where the timings of the waits start too.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Runs a given function during the first frame's Update, so that a test can make tweens and start
// coroutines in the middle of a frame. Later frames do nothing.
class Host : public Behaviour {
public:
    std::function<void(Host&)> onFirstUpdate;
    void Update() override {
        if (Time::frameCount() == 1 && onFirstUpdate) onFirstUpdate(*this);
    }
};

// Members are built in order, so the runtime has to stay first: the two objects are created while
// it exists.
class TweenTest : public ::testing::Test {
protected:
    Runtime rt;
    GameObject& obj = GameObject::Create("Mover");
    Host& host = GameObject::Create("Host").AddComponent<Host>();
};

// The frame that makes the tween adds no time to it. Each later frame adds 1/60 s, so 0.5 s takes
// 30 frames and ends in frame 31. The position is compared exactly because the last write has to
// be the target itself, not an interpolated value near it.
TEST_F(TweenTest, MoveMadeInFrameOneArrivesExactlyInFrame31) {
    const Vector3 target(3.3f, -1.7f, 0.1f);
    int completes = 0, completeFrame = 0, arrivedFrame = 0;
    host.onFirstUpdate = [&](Host&) {
        Tween::Move(obj.transform(), target, 0.5f).OnComplete([&] {
            ++completes;
            completeFrame = Time::frameCount();
        });
    };
    // The run goes on past frame 31 so that a second completion would be counted.
    for (int f = 1; f <= 40; ++f) {
        rt.Step();
        if (!arrivedFrame && obj.transform().position() == target) arrivedFrame = Time::frameCount();
    }
    EXPECT_EQ(arrivedFrame, 31);
    EXPECT_EQ(completeFrame, 31);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, JumpRisesPowerAboveTheStraightPathAndWritesWholeUnits) {
    // This tween is made before the first Step, not inside an Update, so frame 1 already counts as
    // 1/60 s and the jump ends in frame 30. The arguments after the target are the power, the
    // number of jumps, the duration and the switch for whole units.
    Tween::LocalJump(obj.transform(), Vector3(10, 4, 0), 20.0f, 1, 0.5f, true);
    std::vector<Vector3> written;
    for (int f = 1; f <= 30; ++f) {
        rt.Step();
        written.push_back(obj.transform().localPosition());
    }
    // Frame 15 is 0.25 s in: half way along (5, 2), and the hop at its top.
    EXPECT_EQ(written[14], Vector3(5, 22, 0));
    EXPECT_EQ(written.back(), Vector3(10, 4, 0));
    for (const Vector3& p : written) {
        EXPECT_EQ(p.x, std::nearbyint(p.x));
        EXPECT_EQ(p.y, std::nearbyint(p.y));
        EXPECT_EQ(p.z, std::nearbyint(p.z));
    }
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyUnscaledTweensRun) {
    GameObject& other = GameObject::Create("Other");
    Tween scaled = Tween::Move(obj.transform(), Vector3(1, 0, 0), 0.5f);
    // Both moves last 0.5 s, the 30 frames stepped below, so the time scale alone explains why one
    // arrives and the other stays at zero.
    Tween unscaled = Tween::Move(other.transform(), Vector3(1, 0, 0), 0.5f).SetUnscaled();
    bool called = false;
    Tween::DelayedCall(0.25f, [&] { called = true; }).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    rt.Step(30);
    EXPECT_EQ(obj.transform().position(), Vector3::zero);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(other.transform().position(), Vector3(1, 0, 0));
    EXPECT_FALSE(unscaled.IsActive());
    // A finished tween is no longer active but still reports that it completed. That is how a
    // handle tells a finished tween from a killed one.
    EXPECT_TRUE(unscaled.IsComplete());
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DeactivatedTargetKillsTheTweenAndItsAwaiterGoesOn) {
    int completes = 0, kills = 0, resumedFrame = 0;
    // The routine takes what it touches as parameters: a coroutine lambda's captures die with
    // the lambda, before the routine ends.
    auto await = [](GameObject& target, int& completes, int& kills, int& resumedFrame) -> Routine {
        // The await ends when the tween does, whether it completed or was killed, so the line
        // after it runs in both cases.
        co_await Tween::Move(target.transform(), Vector3(5, 0, 0), 0.5f)
            .OnComplete([&completes] { ++completes; })
            .OnKill([&kills] { ++kills; });
        resumedFrame = Time::frameCount();
    };
    host.onFirstUpdate = [&](Host& h) { h.StartCoroutine(await(obj, completes, kills, resumedFrame)); };
    rt.Step(10);
    const Vector3 at = obj.transform().position();
    EXPECT_GT(at.x, 0.0f);
    // Off and on again before the tween phase: a pooled copy must not carry on the old tween.
    obj.SetActive(false);
    obj.SetActive(true);
    rt.Step();
    // The kill happens between frames 10 and 11, and the routine goes on in the next frame that
    // runs.
    EXPECT_EQ(resumedFrame, 11);
    EXPECT_EQ(kills, 1);
    // Thirty more frames would let a surviving tween finish. The unchanged position and counts
    // show that switching the object on again did not revive it.
    rt.Step(30);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(obj.transform().position(), at);
}

TEST_F(TweenTest, LinkedDelayedCallDiesWithItsLinkAndDestroyedTargetsEndTheirTweens) {
    GameObject& linked = GameObject::Create("Linked");
    bool called = false;
    // A delayed call moves no object, so SetLink is what ties its life to one.
    Tween call = Tween::DelayedCall(0.2f, [&] { called = true; }).SetLink(linked);
    Tween move = Tween::Scale(obj.transform(), 2.0f, 0.2f);
    rt.Step(2);
    linked.SetActive(false);
    Destroy(obj);
    // There is no Step between the changes and these checks, so both handles have to be dead at
    // once, not from the next frame on.
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(move.IsActive());
    // This runs well past the 0.2 s delay, so a call that was still waiting would fire.
    rt.Step(30);
    EXPECT_FALSE(called);
    EXPECT_FALSE(call.IsComplete());
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItStarts) {
    // The delay takes 30 frames, the 10 and 20 stepped below, and the start value is read only
    // then. From 4 to 10, half of the 0.5 s gives 4 + 0.5 * 6 = 7, and the last 15 frames reach
    // 10. A start value read at creation would give 5 at the half.
    Tween::LocalMove(obj.transform(), Vector3(10, 0, 0), 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    rt.Step(10);
    obj.transform().SetLocalPosition(Vector3(4, 0, 0));  // moved by someone else during the delay
    rt.Step(20);
    EXPECT_EQ(obj.transform().localPosition(), Vector3(4, 0, 0));  // started this frame, 0 s in
    rt.Step(15);
    EXPECT_NEAR(obj.transform().localPosition().x, 7.0f, 1e-4f);
    rt.Step(15);
    EXPECT_EQ(obj.transform().localPosition(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyBegan) {
    obj.transform().SetLocalScale(Vector3::one);
    // Each loop takes 0.25 s, or 15 frames: the first goes from 1 to 3 and the second comes back.
    // The steps of 8 and 7 together make up the second loop.
    Tween t = Tween::Scale(obj.transform(), 3.0f, 0.25f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    rt.Step(15);
    EXPECT_EQ(obj.transform().localScale(), Vector3(3, 3, 3));
    rt.Step(8);
    EXPECT_LT(obj.transform().localScale().x, 3.0f);
    rt.Step(7);
    EXPECT_EQ(obj.transform().localScale(), Vector3::one);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
    int completes = 0, kills = 0;
    Tween a = Tween::LocalMove(obj.transform(), Vector3(2, 0, 0), 1.0f).OnComplete([&] { ++completes; });
    Tween b = Tween::Rotate(obj.transform(), Vector3(0, 0, 90), 1.0f).OnKill([&] { ++kills; });
    rt.Step(3);
    // Kill(true) moves the object to its end value and runs OnComplete. Kill() leaves the object
    // where it is and runs OnKill but no completion.
    a.Kill(true);
    b.Kill();
    b.Kill(true);  // already dead: nothing
    EXPECT_EQ(obj.transform().localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(b.IsComplete());
    EXPECT_LT(obj.transform().eulerAngles().z, 90.0f);

    Tween c = Tween::LocalMove(obj.transform(), Vector3(0, 0, 0), 1.0f).OnComplete([&] { ++completes; });
    Tween d = Tween::Scale(obj.transform(), 0.5f, 1.0f);
    // KillAll reports how many it ended. The count is 2 because a and b are already dead, and
    // completes stays at 1 because it does not complete what it kills.
    EXPECT_EQ(Tween::KillAll(obj), 2);
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(d.IsActive());
    EXPECT_EQ(completes, 1);
}

// The shapes of component a fade can reach without knowing the type.
struct AlphaField : Component {
    float alpha = 1.0f;
};
// A fade changes only the alpha of the colour, so white keeps its 1, 1, 1.
struct ColorField : Component {
    Color color = Color::white;
};

TEST_F(TweenTest, FadeReachesAlphaFieldsColourFieldsAndColourAccessors) {
    auto& group = obj.AddComponent<AlphaField>();
    auto& sprite = obj.AddComponent<ColorField>();
    auto& skeleton = obj.AddComponent<SkeletonAnimator>();
    Tween::Fade(group, 0.0f, 0.1f);
    Tween::Fade(sprite, 0.25f, 0.1f);
    // Here the colour is reached through the color() function, not through a public field.
    Tween::Fade(skeleton, 0.5f, 0.1f);
    // Six frames are exactly the 0.1 s of the fades, since they were made before the first frame.
    rt.Step(6);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(sprite.color, Color(1, 1, 1, 0.25f));
    EXPECT_EQ(skeleton.color().a, 0.5f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextTweenPhaseAndNoRuntimeGivesAnEmptyHandle) {
    bool done = false;
    // OnComplete is attached after To has returned, so a tween that finished inside To would miss
    // its own callback. Waiting for the next Step avoids that.
    Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    rt.Step();
    EXPECT_TRUE(done);
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();  // a default handle is never alive
}

TEST(Ease, EndsArePinnedAndCurvesHaveTheirShape) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutBack, Ease::InOutSine}) {
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        // Input past the end counts as the end, so a frame that overshoots the duration still
        // gives the exact end value.
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f);
    }
    // OutQuad is InQuad turned round: 1 - (1 - 0.5)^2 = 0.75, against 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    // OutBack passes its target before it settles, so code that uses Evaluate cannot count on a
    // result of at most 1.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

}  // namespace
}  // namespace engine
