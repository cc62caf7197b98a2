/*
 * Checks the engine-side component hooks and the signal class against a running Runtime. A Probe
 * turns hooks into text lines, and a test compares the whole list, so a missing, extra or
 * misplaced hook fails it. The lines travel through a static pointer that a test aims at its own
 * vector before the hooks of interest run and clears before that vector goes away. The signal test
 * changes the listener list while it is being invoked and then tears down an owner.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Signal.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// An engine-style component: no game lifecycle, only the engine hooks.
class Probe : public Component {
public:
    struct Def {
        float radius = 1.0f;
    };
    Probe() = default;
    explicit Probe(const Def& d) : radius(d.radius) {}
    float radius = 1.0f;
    std::vector<std::string>* log = nullptr;
    // Belongs to one instance: a copy made by Instantiate starts at 0 even when the prototype
    // holds 99.
    NotCopied<int> bodyId;

protected:
    void OnAttached() override { Say("attached r=" + std::to_string(static_cast<int>(radius))); }
    void OnLiveChanged(bool live) override { Say(live ? "live" : "not live"); }
    void OnLayerChanged() override { Say("layer " + std::to_string(gameObject().layer())); }
    void OnTeardown() override { Say(handle().slot == 0 ? "teardown (handle empty)" : "teardown (handle still set)"); }
    // Runs on the copy with the prototype as p, so the body id logged here is the prototype's.
    void OnCopiedFrom(const Component& p) override {
        Say("copied, prototype body " + std::to_string(*static_cast<const Probe&>(p).bodyId));
    }

private:
    void Say(const std::string& s) {
        if (log) log->push_back(s);
        if (sink) sink->push_back(s);
    }

public:
    // Static because OnAttached runs inside AddComponent and Instantiate, before the caller has a
    // reference through which to set log.
    static inline std::vector<std::string>* sink = nullptr;
};

TEST(EngineHooks, LiveFollowsActiveEnabledAndDestroyPending) {
    Runtime rt;
    std::vector<std::string> log;
    Probe::sink = &log;
    auto& o = GameObject::Create("O");
    auto& p = o.AddComponent<Probe>({.radius = 3});
    o.SetActive(false);
    o.SetActive(true);
    p.SetEnabled(false);
    p.SetEnabled(true);
    o.SetLayer(4);
    o.SetLayer(4);  // unchanged: no hook
    Destroy(o);
    rt.Step();
    // log is declared after rt and so is destroyed first; a hook running later would write through
    // a dangling pointer.
    Probe::sink = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"attached r=3", "live", "not live", "live", "not live", "live", "layer 4",
                                             "not live", "teardown (handle empty)"}));
}

TEST(EngineHooks, TemplateCopiesStartFromFieldsNotRunTimeState) {
    Runtime rt;
    std::vector<std::string> log;
    auto& proto = GameObject::Create("Proto", {.active = false});
    auto& p = proto.AddComponent<Probe>({.radius = 2});
    *p.bodyId = 99;
    // Set only after the prototype is built, so the list holds nothing but the copy's hooks.
    Probe::sink = &log;
    GameObject& copy = Instantiate(proto);
    EXPECT_EQ(copy.GetComponent<Probe>()->radius, 2.0f);
    EXPECT_EQ(*copy.GetComponent<Probe>()->bodyId, 0);
    copy.SetActive(true);
    Probe::sink = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"copied, prototype body 99", "attached r=2", "live"}));
}

TEST(Signal, InvokesOverASnapshotAndPrunesTornDownOwners) {
    Runtime rt;
    Signal<int> s;
    std::vector<std::string> calls;
    // Captured by reference and filled in below, once the listener to remove exists.
    ListenerId second = 0;
    s.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        s.AddListener([&](int) { calls.push_back("added during invoke"); });
        s.RemoveListener(second);
    });
    second = s.AddListener([&](int) { calls.push_back("second"); });
    auto& owner = GameObject::Create("Owner");
    s.AddListener(owner, [&](int) { calls.push_back("owned"); });
    owner.SetActive(false);
    s.Invoke(1);
    // The two edits act differently: the listener added during the call waits for the next Invoke,
    // while the removed one is skipped at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned"}));  // inactive owners are still called
    Destroy(owner);
    rt.Step();
    calls.clear();
    s.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added during invoke"}));
    EXPECT_EQ(s.listenerCount(), 3);  // first, and the two it added
}

}  // namespace
