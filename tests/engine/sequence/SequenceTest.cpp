/*
 * Checks when coroutines and delayed calls resume, in what order, and what stops them. Host is the
 * probe: its hooks let a test act inside Update, and routines report through references to the
 * test's locals. A frame resumes due routines first, then runs Update, LateUpdate and the
 * end-of-frame waiters, so a condition set in Update is seen by polled waits one frame later. The
 * expected frame numbers rest on a step of 1/60 s, which makes 0.5 s equal to 30 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Runs `onFirstUpdate` in the Update of frame 1, where the design's wait timings start.
class Host : public Behaviour {
public:
    std::function<void(Host&)> onFirstUpdate;
    std::function<void(Host&)> onUpdate;
    std::vector<std::string> seen;
    // Both hooks may be left empty, and calling an empty std::function would throw, so each is
    // tested first. In frame 1 onFirstUpdate runs ahead of onUpdate.
    void Update() override {
        if (Time::frameCount() == 1 && onFirstUpdate) onFirstUpdate(*this);
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { seen.push_back("late" + std::to_string(Time::frameCount())); }
};

// Marks where a routine's locals end.
struct Guard {
    // Points at a test local that must outlive the routine, because the destructor writes through
    // it whenever the coroutine frame is destroyed, by finishing or by being stopped.
    bool* flag;
    ~Guard() { *flag = true; }
};

class SequenceTest : public ::testing::Test {
protected:
    Runtime rt;
    // Members initialise in declaration order, so the Runtime exists before the object is created,
    // and the object before its component is added.
    GameObject& obj = GameObject::Create("Host");
    Host& host = obj.AddComponent<Host>();
};

TEST_F(SequenceTest, WaitsResumeInTheFramesTheirClocksSay) {
    struct Row {
        const char* what;
        std::function<Routine(int&)> routine;
        float scale;
        int frame;
    };
    // Each wait starts in frame 1. A zero wait still costs one frame and ends in frame 2; 0.5 s
    // takes 30 frames and ends in frame 31. The rows at scale 0 show that real-time and predicate
    // waits go on while scaled time stands still.
    std::vector<Row> rows = {
        {"NextFrame", [](int& at) -> Routine { co_await NextFrame(); at = Time::frameCount(); }, 1, 2},
        {"WaitForSeconds(0)", [](int& at) -> Routine { co_await WaitForSeconds(0); at = Time::frameCount(); }, 1, 2},
        {"WaitForSeconds(0.5)", [](int& at) -> Routine { co_await WaitForSeconds(0.5f); at = Time::frameCount(); }, 1, 31},
        {"WaitForSecondsRealtime(0.5) at scale 0",
         [](int& at) -> Routine { co_await WaitForSecondsRealtime(0.5f); at = Time::frameCount(); }, 0, 31},
        {"WaitUntil(true) at scale 0",
         [](int& at) -> Routine { co_await NextFrame(); co_await WaitUntil([] { return Time::frameCount() >= 7; }); at = Time::frameCount(); },
         0, 7},
    };
    for (auto& row : rows) {
        // A new Runtime for each row starts the frame count over; without that, onFirstUpdate
        // would not fire again and the expected frames would not hold.
        Runtime runtime;
        auto& o = GameObject::Create("O");
        auto& h = o.AddComponent<Host>();
        // Stays -1 if the routine never gets past its wait, which no row expects.
        int at = -1;
        h.onFirstUpdate = [&](Host& self) { self.StartCoroutine(row.routine(at)); };
        Time::SetTimeScale(row.scale);
        runtime.Step(200);
        EXPECT_EQ(at, row.frame) << row.what;
    }
}

// Routines waiting on different clocks that all end in one frame go on in the order they were
// started, not grouped by what they waited for.
TEST_F(SequenceTest, RoutinesDueTogetherResumeInStartOrderWhateverTheyWaitedFor) {
    std::vector<std::string> log;
    auto mark = [&log](const char* who) { log.push_back(std::string(who) + "@" + std::to_string(Time::frameCount())); };
    using Mark = decltype(mark);
    // All four routines are tuned to end in frame 31. The second leaves its loop in frame 30 and
    // then waits one frame more; the others reach 31 through a real-time wait, a scaled wait and a
    // predicate.
    host.onFirstUpdate = [&](Host& self) {
        self.StartCoroutine([](Mark& m) -> Routine {
            co_await WaitForSecondsRealtime(0.5f);
            m("real");
        }(mark));
        self.StartCoroutine([](Mark& m) -> Routine {
            while (Time::frameCount() < 30) co_await NextFrame();
            co_await NextFrame();
            m("next");
        }(mark));
        self.StartCoroutine([](Mark& m) -> Routine {
            co_await WaitForSeconds(0.5f);
            m("scaled");
        }(mark));
        self.StartCoroutine([](Mark& m) -> Routine {
            co_await NextFrame();
            co_await WaitUntil([] { return Time::frameCount() >= 31; });
            m("until");
        }(mark));
    };
    rt.Step(40);
    EXPECT_EQ(log, (std::vector<std::string>{"real@31", "next@31", "scaled@31", "until@31"}));
}

TEST_F(SequenceTest, ScaledWaitHoldsWhileTheScaleIsZero) {
    int at = -1;
    host.onFirstUpdate = [&](Host& self) {
        self.StartCoroutine([](int& out) -> Routine {
            co_await WaitForSeconds(1);
            out = Time::frameCount();
        }(at));
    };
    rt.Step(9);
    Time::SetTimeScale(0);
    rt.Step(60);  // frames 10-69
    Time::SetTimeScale(1);
    rt.Step(100);
    // The wait needs 60 frames of running time. Frames 2 to 9 give 8, frames 10 to 69 give none,
    // and the other 52 are frames 70 to 121.
    EXPECT_EQ(at, 121);
}

TEST_F(SequenceTest, PredicateWaitsGoStraightOnWhenSatisfiedAndAreTestedBeforeAnyoneResumes) {
    bool flag = true;
    int straight = 0;
    // The flag is already true, so the wait does not suspend and the routine finishes inside
    // StartCoroutine, before any frame has run.
    host.StartCoroutine([](bool& f, int& out) -> Routine {
        co_await WaitUntil([&] { return f; });
        out = 1;
    }(flag, straight));
    EXPECT_EQ(straight, 1);  // in the same call

    flag = false;
    std::vector<std::pair<int, int>> resumed;  // (waiter, frame)
    auto waiter = [](bool& f, int id, std::vector<std::pair<int, int>>& log) -> Routine {
        co_await WaitUntil([&] { return f; });
        log.emplace_back(id, Time::frameCount());
        f = false;  // the first to go on clears it; the second was already released this frame
    };
    host.StartCoroutine(waiter(flag, 1, resumed));
    host.StartCoroutine(waiter(flag, 2, resumed));
    // Update comes after the frame's routine phase, so a flag raised in frame 5 is first noticed
    // in frame 6.
    host.onUpdate = [&](Host&) {
        if (Time::frameCount() == 5) flag = true;
    };
    rt.Step(8);
    // Both waiters go on in frame 6 although the first clears the flag. If each predicate were
    // tested just before its own resume, the second would still be waiting.
    EXPECT_EQ(resumed, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}}));
}

TEST_F(SequenceTest, EndOfFrameWaitResumesAfterLateUpdate) {
    host.onFirstUpdate = [&](Host& self) {
        // Writes to the same list as LateUpdate, so the interleaving of the two phases shows in
        // the order of the entries.
        self.StartCoroutine([](Host& h) -> Routine {
            co_await WaitForEndOfFrame();
            h.seen.push_back("eof" + std::to_string(Time::frameCount()));
            co_await WaitForEndOfFrame();  // awaited during the phase: the next frame's
            h.seen.push_back("eof" + std::to_string(Time::frameCount()));
        }(self));
    };
    rt.Step(2);
    EXPECT_EQ(host.seen, (std::vector<std::string>{"late1", "eof1", "late2", "eof2"}));
}

// The end-of-frame phase keeps finding its waiters while others stop, end or move between waits.
TEST_F(SequenceTest, EndOfFrameWaitersAreFoundWhileOthersStopOrMoveOn) {
    std::vector<std::string> eof;
    host.onFirstUpdate = [&](Host& self) {
        // Alternates between two kinds of wait: NextFrame resumes it in the next frame's routine
        // phase, early enough to join that same frame's end-of-frame waiters. It therefore reports
        // in every frame.
        self.StartCoroutine([](std::vector<std::string>& out) -> Routine {
            for (;;) {
                co_await WaitForEndOfFrame();
                out.push_back("a" + std::to_string(Time::frameCount()));
                co_await NextFrame();
            }
        }(eof));
        self.StartCoroutine([](std::vector<std::string>& out) -> Routine {
            co_await WaitForEndOfFrame();
            out.push_back("b" + std::to_string(Time::frameCount()));
        }(eof));
        Coroutine stopped = self.StartCoroutine([](std::vector<std::string>& out) -> Routine {
            co_await WaitForEndOfFrame();
            out.push_back("c");
        }(eof));
        // Stopped in the same Update that started it, before the end-of-frame phase is reached, so
        // "c" must never appear.
        self.StopCoroutine(stopped);
    };
    rt.Step(3);
    EXPECT_EQ(eof, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
}

TEST_F(SequenceTest, DeactivationStopsRoutinesForGoodAndDestructsTheirLocals) {
    bool resumed = false, localsGone = false;
    host.StartCoroutine([](bool& r, bool& gone) -> Routine {
        // Lives in the coroutine frame, so the flag shows when that frame is destroyed, even if
        // the routine never resumes.
        Guard g{&gone};
        co_await WaitForSeconds(0.05f);
        r = true;
    }(resumed, localsGone));
    // 0.05 s is three frames, so after two the routine is still waiting and deactivation catches
    // it in mid-wait.
    rt.Step(2);
    obj.SetActive(false);
    EXPECT_TRUE(localsGone);
    rt.Step(1);
    obj.SetActive(true);
    // Runs well past the original due time, so a routine that was merely paused by the
    // deactivation would show up here.
    rt.Step(10);
    EXPECT_FALSE(resumed);
    // Disabling the behaviour does not stop them.
    int ticks = 0;
    host.StartCoroutine([](int& t) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++t;
        }
    }(ticks));
    // Only the component is disabled and the object stays active; the routine keeps ticking, once
    // in each of the three frames.
    host.SetEnabled(false);
    rt.Step(3);
    EXPECT_EQ(ticks, 3);
    Destroy(obj);  // stops them at the mark, not at the teardown
    rt.Step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    obj.SetActive(false);
    LogCapture log;
    bool ran = false;
    // Calling the lambda only creates the Routine; its body does not run until StartCoroutine
    // accepts it. A refusal therefore leaves ran false and returns an empty handle.
    Coroutine c = host.StartCoroutine([](bool& r) -> Routine {
        r = true;
        co_return;
    }(ran));
    EXPECT_FALSE(c);
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SequenceTest, StoppingByHandleNameAndAllAndAwaitingAStoppedHandle) {
    int a = 0, b = 0, c = 0;
    // Counts before its first wait, so starting it already adds one, and each later resume adds
    // another.
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    Coroutine ha = host.StartCoroutine(counter(a));
    host.StartCoroutine("named", counter(b));
    host.StartCoroutine("named", counter(c));
    bool waiterWentOn = false;
    host.StartCoroutine([](Coroutine target, bool& on) -> Routine {
        // The wait ends when the target is stopped, not only when it finishes by itself. The
        // waiter records whether it went on in frame 2, the very frame of the stop.
        co_await target;
        on = Time::frameCount() == 2;
    }(ha, waiterWentOn));
    EXPECT_TRUE(ha.IsRunning());
    rt.Step(1);
    host.onUpdate = [&](Host& self) {
        if (Time::frameCount() == 2) {
            self.StopCoroutine(ha);
            // One name can cover several routines, and this call stops both b and c.
            self.StopCoroutine("named");
        }
    };
    rt.Step(3);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(waiterWentOn);
    // At start, frame 1, and frame 2's sequence phase, which comes before the Update that stops them.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 3);
    Coroutine again = host.StartCoroutine(counter(a));
    host.StopAllCoroutines();
    EXPECT_FALSE(again.IsRunning());
    // Zero also shows that the waiter has ended and that neither stopped nor finished routines are
    // still counted.
    EXPECT_EQ(rt.sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, ChildRoutinesRunInlineAndDieWithTheirParent) {
    std::vector<std::string> trace;
    bool childLocalsGone = false;
    auto child = [](std::vector<std::string>& t, bool& gone) -> Routine {
        Guard g{&gone};
        t.push_back("child " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        t.push_back("child end " + std::to_string(Time::frameCount()));
    };
    // Coroutine lambdas take what they use as parameters: captures would die with the closure.
    host.StartCoroutine([](auto makeChild, std::vector<std::string>& t, bool& gone) -> Routine {
        t.push_back("parent");
        co_await makeChild(t, gone);
        t.push_back("parent after " + std::to_string(Time::frameCount()));
    }(child, trace, childLocalsGone));
    rt.Step(2);
    // Everything up to the child's wait happens inside StartCoroutine, at frame 0. In frame 1 the
    // child ends and the parent continues at once, with no extra frame for the hand-over.
    EXPECT_EQ(trace, (std::vector<std::string>{"parent", "child 0", "child end 1", "parent after 1"}));

    // The first child set the flag when it ended, so it is lowered again before the second check.
    childLocalsGone = false;
    Coroutine parent = host.StartCoroutine([](bool& gone) -> Routine {
        // The child is still deep in a long wait when its parent is stopped, so its guard can fire
        // only if stopping the parent destroys the child's frame as well.
        co_await [](bool& g) -> Routine {
            Guard guard{&g};
            co_await WaitForSeconds(100);
        }(gone);
    }(childLocalsGone));
    rt.Step(1);
    host.StopCoroutine(parent);
    EXPECT_TRUE(childLocalsGone);
}

TEST_F(SequenceTest, EndlessSatisfiedWaitsAreForcedToTheNextFrame) {
    LogCapture log;
    int passes = 0;
    // The predicate is always true, so this loop never suspends by itself. Without a limit on
    // passes, StartCoroutine would never return.
    host.StartCoroutine([](int& n) -> Routine {
        for (;;) {
            co_await WaitUntil([] { return true; });
            ++n;
        }
    }(passes));
    // The limit is reached within the starting call, before any Step. One error is logged, and it
    // names the owning object.
    EXPECT_EQ(passes, SequenceScheduler::kMaxPassesPerFrame);
    EXPECT_TRUE(log.Contains("Host"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SequenceTest, AnExceptionEndsOnlyThatRoutineAndIsLoggedWithTheOwner) {
    LogCapture log;
    // The first part runs at the start; the throw comes on the resume in frame 1. It must not
    // escape from Step, which goes on to frame 2.
    Coroutine c = host.StartCoroutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    rt.Step(2);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("Host"));
}

TEST_F(SequenceTest, DelayedCallsCancelRunWhileInactiveAndFreezeAtScaleZero) {
    int hide = 0, freeze = 0;
    host.Invoke("Hide", [&] { ++hide; }, 1);
    host.CancelInvoke("Hide");
    host.Invoke("EndFreeze", [&] { ++freeze; }, 0.5f);
    host.Invoke("EndFreeze", [&] { ++freeze; }, 0.7f);
    EXPECT_TRUE(host.IsInvoking("EndFreeze"));
    // Removes both calls of that name at once. IsInvoking without a name then confirms that
    // nothing at all is pending.
    host.CancelInvoke("EndFreeze");
    EXPECT_FALSE(host.IsInvoking());
    // Two seconds, past the longest of the cancelled delays, so a call that survived would have
    // run by now.
    rt.Step(120);
    EXPECT_EQ(hide, 0);
    EXPECT_EQ(freeze, 0);

    int whileInactive = 0;
    // Unlike a coroutine, a delayed call survives the deactivation of its object: ten frames cover
    // the 0.1 s and the call still runs.
    host.Invoke("Later", [&] { whileInactive = Time::frameCount(); }, 0.1f);
    obj.SetActive(false);
    rt.Step(10);
    EXPECT_GT(whileInactive, 0);
}

TEST_F(SequenceTest, DelayedCallDueTimesFollowScaledTime) {
    int at = -1;
    host.onFirstUpdate = [&](Host& self) { self.Invoke("Go", [&] { at = Time::frameCount(); }, 2); };
    rt.Step(30);  // 0.5 s of the 2
    Time::SetTimeScale(0);
    rt.Step(60);  // 1 s frozen
    Time::SetTimeScale(1);
    rt.Step(200);
    // Two scaled seconds are 120 running frames. Frames 2 to 30 give 29, frames 31 to 90 are
    // frozen, and the remaining 91 are frames 91 to 181.
    EXPECT_EQ(at, 181);  // 3 real seconds after frame 1

    auto& other = GameObject::Create("Other");
    auto& h2 = other.AddComponent<Host>();
    bool ran = false;
    // Destroying the object drops its pending call; the 20 frames that follow are well beyond the
    // 0.1 s delay.
    h2.Invoke("Never", [&] { ran = true; }, 0.1f);
    Destroy(other);
    rt.Step(20);
    EXPECT_FALSE(ran);
}

TEST_F(SequenceTest, DueCallsRunByDueTimeThenSchedulingOrder) {
    std::string order;
    // Scheduled out of due order on purpose: "a" must overtake "b", while "b" and "c" share a due
    // time and keep the order in which they were scheduled.
    host.Invoke("b", [&] { order += "b"; }, 0.2f);
    host.Invoke("a", [&] { order += "a"; }, 0.1f);
    host.Invoke("c", [&] { order += "c"; }, 0.2f);
    host.Invoke("zero", [&] { order += "0"; }, 0);
    rt.Step(1);
    // A delay of zero does not run inside Invoke but waits for the first frame.
    EXPECT_EQ(order, "0");
    rt.Step(30);
    EXPECT_EQ(order, "0abc");
}

}  // namespace

namespace {

// Each test of keepWaiting uses up one count. Starting from 3, the test at the await leaves 2,
// frame 1 leaves 1 and frame 2 reaches 0, so the wait ends in frame 2.
struct Countdown : engine::CustomWait {
    int left;
    explicit Countdown(int n) : left(n) {}
    bool keepWaiting() override { return --left > 0; }
};

// Shares no base class with other waits, so it shows that WaitForTask accepts a plain type that
// offers Done().
struct FakeTask {
    bool done = false;
    bool Done() const { return done; }
};

TEST_F(SequenceTest, CustomTaskAndWaitListWaits) {
    Countdown cd(3);
    FakeTask task;
    RoutineWaitList list;
    std::vector<std::string> log;
    host.StartCoroutine([](Countdown& c, std::vector<std::string>& l) -> Routine {
        co_await WaitCustom(c);
        l.push_back("custom " + std::to_string(Time::frameCount()));
    }(cd, log));
    host.StartCoroutine([](FakeTask& t, std::vector<std::string>& l) -> Routine {
        co_await WaitForTask(t);
        l.push_back("task " + std::to_string(Time::frameCount()));
    }(task, log));
    host.StartCoroutine([](RoutineWaitList& w, std::vector<std::string>& l) -> Routine {
        co_await w.Wait();
        l.push_back("list " + std::to_string(Time::frameCount()));
    }(list, log));
    // The two waits differ here: the task is polled and seen as done only in frame 5, while the
    // wait list resumes its routine within the call, ahead of the next log line.
    host.onUpdate = [&](Host&) {
        if (Time::frameCount() == 4) {
            task.done = true;
            list.ResumeAll();  // goes on at once, inside this Update
            log.push_back("after ResumeAll");
        }
    };
    rt.Step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"custom 2", "list 4", "after ResumeAll", "task 5"}));
}

}  // namespace
