/*
 * Checks the order of work within a frame, the clock at time scale zero, and that a run is
 * repeatable from its seed. For the order, modules, a behaviour and the frame listeners all write
 * to one shared trace, which is compared with the full expected sequence after a single step. For
 * repeatability, whole headless runs are reduced to a hash of the world.
 */
#include <gtest/gtest.h>

#include "content/scenes/DemoScene.h"
#include "engine/input/AutoSteer.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// One list for the whole process, so a test must clear it before the step it wants to record.
std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

class Probe : public RuntimeModule {
public:
    Probe(std::string n, int order) : name(std::move(n)), order(order) {}
    std::string name;
    int order;
    int ModuleOrder() const override { return order; }
    void FrameBegin() override { Trace().push_back(name + ".begin"); }
    // A step length other than the fixed one adds a question mark, which makes the trace
    // comparison fail.
    void FixedStep(float h) override { Trace().push_back(name + ".fixed" + (h == Time::fixedDeltaTime() ? "" : "?")); }
    void UIEvents() override { Trace().push_back(name + ".ui"); }
    void Tweens() override { Trace().push_back(name + ".tweens"); }
    void Animation() override { Trace().push_back(name + ".anim"); }
    void Layout() override { Trace().push_back(name + ".layout"); }
    void Output() override { Trace().push_back(name + ".output"); }
    void AfterTeardown() override { Trace().push_back(name + ".teardown"); }
    void FrameEnd() override { Trace().push_back(name + ".end"); }
};

class Phases : public Behaviour {
public:
    void FixedUpdate() override { Trace().push_back("FixedUpdate"); }
    void Update() override { Trace().push_back("Update"); }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
};

TEST(Runtime, ModulesRunInTheirPhasesByOrderThenRegistration) {
    Runtime rt;
    rt.AddModule(std::make_unique<Probe>("b", 10));
    // Registered second but with the lowest order, so it runs first in each phase; b and c tie at
    // 10 and keep their registration order.
    rt.AddModule(std::make_unique<Probe>("a", 5));
    rt.AddModule(std::make_unique<Probe>("c", 10));
    GameObject::Create("O").AddComponent<Phases>();
    rt.beginFrame.AddListener([](double dt) { Trace().push_back(dt > 0 ? "beginFrame" : "beginFrame?"); });
    rt.endFrame.AddListener([] { Trace().push_back("endFrame"); });
    // Drops whatever was traced during setup, so that only the one step below is compared.
    Trace().clear();
    rt.Step();
    // Behaviours and modules interleave: FixedUpdate comes before the modules' fixed step, Update
    // between UI events and tweens, and LateUpdate between animation and layout. The listeners run
    // after the modules' own begin and end calls.
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "a.begin", "b.begin", "c.begin", "beginFrame", "FixedUpdate", "a.fixed", "b.fixed", "c.fixed",
                           "a.ui", "b.ui", "c.ui", "Update", "a.tweens", "b.tweens", "c.tweens", "a.anim", "b.anim",
                           "c.anim", "LateUpdate", "a.layout", "b.layout", "c.layout", "a.output", "b.output",
                           "c.output", "a.teardown", "b.teardown", "c.teardown", "a.end", "b.end", "c.end", "endFrame"}));
    // The search goes by registration, not by run order, which would have given a.
    EXPECT_EQ(rt.FindModule<Probe>()->name, "b");  // the first registered of that type
    EXPECT_EQ(Runtime::Current(), &rt);
}

TEST(Runtime, UpdateRunsWithZeroDeltaAtTimeScaleZero) {
    Runtime rt;
    struct Reader : Behaviour {
        // Starts at -1, a value no delta gives here, so reading 0 later proves that Update really
        // ran.
        float seen = -1;
        int fixed = 0;
        void Update() override { seen = Time::deltaTime(); }
        void FixedUpdate() override { ++fixed; }
    };
    auto& r = GameObject::Create("R").AddComponent<Reader>();
    Time::SetTimeScale(0);
    rt.Step(5);
    EXPECT_EQ(r.seen, 0.0f);
    EXPECT_EQ(r.fixed, 0);
    // Only scaled time stands still: the unscaled delta and the frame count go on.
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 5);
}

// Each call builds its own runtime and feeds the seed to both the runtime and the steering input.
// The hash is taken while that runtime is still alive.
uint64_t HeadlessRun(uint64_t seed, int frames) {
    Runtime rt({.headless = true, .seed = seed});
    content::RegisterDemoScene();
    rt.input().AddSource(std::make_unique<AutoSteer>(rt.screenSize(), seed));
    rt.LoadSceneNow(content::kDemoScene);
    rt.Step(frames);
    return StateHash::OfWorld();
}

TEST(Runtime, OneSeedGivesOneStateHashAndTwoSeedsDiffer) {
    // The runs follow one another in one process, so equal hashes for a and b also show that the
    // first run leaves nothing behind that alters the second.
    uint64_t a = HeadlessRun(11, 300), b = HeadlessRun(11, 300), c = HeadlessRun(12, 300);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
