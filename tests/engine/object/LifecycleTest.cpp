/*
 * Pins down the order in which behaviours receive their hooks, and what lookups and Refs return as
 * objects are activated, moved and destroyed. Most hook tests build objects inactive, attach
 * recorders, then activate them and step the runtime, comparing the shared journal with an exact
 * list. Activation runs Awake and OnEnable at once, while Start, the updates and the teardown
 * belong to a Step. The later tests cover component searches, tracked types and handles that
 * outlive their target.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "Recorder.h"

using namespace engine;
using namespace enginetest;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is one object for the whole process, so lines left by an earlier test must go
    // before this one starts.
    void SetUp() override { journal().Clear(); }
    Runtime rt;
};

TEST_F(LifecycleTest, ActivatingAParentWalksPreOrderWithAwakeThenEnablePerComponent) {
    auto& p = GameObject::Create("P", {.active = false});
    auto& c = GameObject::Create("C", {.parent = &p.transform()});
    Record(p, "X");
    Record(p, "Y");
    Record(c, "Z");
    // Nothing has woken: C is active itself, but its parent is not.
    EXPECT_TRUE(journal().lines.empty());
    p.SetActive(true);
    EXPECT_EQ(journal().lines, (Lines{"X.Awake", "X.OnEnable", "Y.Awake", "Y.OnEnable", "Z.Awake", "Z.OnEnable"}));
    journal().Clear();
    rt.Step();
    // The Starts finish before the first Update, rather than each component running Start and
    // Update in turn.
    EXPECT_EQ(journal().Only({"Start", "Update"}), (Lines{"X.Start", "Y.Start", "Z.Start", "X.Update", "Y.Update", "Z.Update"}));
}

TEST_F(LifecycleTest, StartAndUpdateFollowExecutionOrderThenCreation) {
    auto& a = GameObject::Create("A", {.active = false});
    // Added in the order 5, -5, 0, so a result that merely followed insertion would fail.
    Record(a, "late", 5);
    Record(a, "early", -5);
    Record(a, "mid", 0);
    a.SetActive(true);
    journal().Clear();
    rt.Step();
    EXPECT_EQ(journal().Only({"Start"}), (Lines{"early.Start", "mid.Start", "late.Start"}));
    EXPECT_EQ(journal().Only({"Update"}), (Lines{"early.Update", "mid.Update", "late.Update"}));
}

TEST_F(LifecycleTest, InactiveChildUnderActivatedParentGetsNoHooksUntilShown) {
    auto& p = GameObject::Create("P", {.active = false});
    auto& c = GameObject::Create("C", {.parent = &p.transform(), .active = false});
    Record(p, "P");
    Record(c, "C");
    p.SetActive(true);
    EXPECT_EQ(journal().lines, (Lines{"P.Awake", "P.OnEnable"}));
    journal().Clear();
    c.SetActive(true);
    EXPECT_EQ(journal().lines, (Lines{"C.Awake", "C.OnEnable"}));
    journal().Clear();
    // Hiding the parent disables the child too, parent first, yet leaves the child's own flag set;
    // that is why the two checks below differ.
    p.SetActive(false);
    EXPECT_EQ(journal().lines, (Lines{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
}

TEST_F(LifecycleTest, ReactivationGivesOnEnableAgainButNeverASecondAwakeOrStart) {
    auto& o = GameObject::Create("O", {.active = false});
    Record(o, "O");
    o.SetActive(true);
    rt.Step();
    o.SetActive(false);
    o.SetActive(true);
    rt.Step();
    // Two frames in one list: the second has Update and LateUpdate but no Start, since Start is
    // spent once per component.
    EXPECT_EQ(journal().lines, (Lines{"O.Awake", "O.OnEnable", "O.Start", "O.Update", "O.LateUpdate", "O.OnDisable",
                                      "O.OnEnable", "O.Update", "O.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyAfterEnabling) {
    auto& o = GameObject::Create("O", {.active = false});
    auto& r = Record(o, "R");
    r.SetEnabled(false);
    o.SetActive(true);
    rt.Step(2);
    // Being disabled holds back OnEnable, Start and Update, but not Awake, even across two frames.
    EXPECT_EQ(journal().lines, (Lines{"R.Awake"}));
    r.SetEnabled(true);
    EXPECT_EQ(journal().lines.back(), "R.OnEnable");
    rt.Step();
    EXPECT_EQ(journal().Only({"Start", "Update"}), (Lines{"R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, DeactivatingTheParentInsideAChildsOnEnableStopsTheWalk) {
    auto& p = GameObject::Create("P", {.active = false});
    auto& c = GameObject::Create("C", {.parent = &p.transform()});
    Record(p, "P");
    auto& c1 = Record(c, "C1");
    Record(c, "C2");
    // Switches the parent off while the activation walk is still inside its child.
    c1.onEnable = [&](Recorder&) { p.SetActive(false); };
    p.SetActive(true);
    // C2 gets no hook at all. P and C1 had already been enabled, so they get a matching OnDisable.
    EXPECT_EQ(journal().lines,
              (Lines{"P.Awake", "P.OnEnable", "C1.Awake", "C1.OnEnable", "P.OnDisable", "C1.OnDisable"}));
    EXPECT_FALSE(c.activeInHierarchy());
}

TEST_F(LifecycleTest, InstantiateInsideAwakeFinishesInnerHooksBeforeTheOuterAwakeReturns) {
    auto& outer = GameObject::Create("Outer", {.active = false});
    auto& r = Record(outer, "Outer");
    // Recorder writes its line before calling the callback, so Outer.Awake comes first and the
    // extra AwakeEnds line marks where the callback returns.
    r.onAwake = [](Recorder&) {
        auto& inner = GameObject::Create("Inner", {.active = false});
        Record(inner, "Inner");
        inner.SetActive(true);
        journal().Add("Outer.AwakeEnds");
    };
    outer.SetActive(true);
    EXPECT_EQ(journal().lines, (Lines{"Outer.Awake", "Inner.Awake", "Inner.OnEnable", "Outer.AwakeEnds", "Outer.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInUpdateStartsBeforeLateUpdateAndUpdatesNextFrame) {
    auto& spawner = GameObject::Create("S", {.active = false});
    auto& s = Record(spawner, "S");
    bool made = false;
    s.onUpdate = [&](Recorder&) {
        // The callback runs every frame; the flag keeps the second Step from spawning another N.
        if (made) return;
        made = true;
        auto& n = GameObject::Create("N", {.active = false});
        Record(n, "N");
        n.SetActive(true);
    };
    spawner.SetActive(true);
    rt.Step();
    // N wakes inside S.Update and joins the same frame's Start and LateUpdate, but its first
    // Update waits for the next frame.
    EXPECT_EQ(journal().lines, (Lines{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "N.Awake", "N.OnEnable", "N.Start",
                                      "S.LateUpdate", "N.LateUpdate"}));
    journal().Clear();
    rt.Step();
    EXPECT_EQ(journal().Only({"Update"}), (Lines{"S.Update", "N.Update"}));
}

TEST_F(LifecycleTest, DestroyDuringAnotherUpdateIsDeferredToTheEndOfTheFrame) {
    auto& a = GameObject::Create("A", {.active = false});
    auto& b = GameObject::Create("B", {.active = false});
    auto& ra = Record(a, "A");
    Record(b, "B");
    Ref<GameObject> bref(b);
    ra.onUpdate = [&](Recorder&) {
        // The first Step is left undisturbed, so B has started and been updated before it is
        // destroyed in the second.
        if (Time::frameCount() == 2) Destroy(*bref);
    };
    a.SetActive(true);
    b.SetActive(true);
    rt.Step();
    journal().Clear();
    rt.Step();
    // B is marked in A's Update: it skips its own Update and LateUpdate, keeps reading until the
    // teardown, then its handle is empty.
    EXPECT_EQ(journal().lines, (Lines{"A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(bref);
}

TEST_F(LifecycleTest, SecondSingletonThatDestroysItselfInAwakeGetsOnlyItsOnDestroy) {
    auto& first = GameObject::Create("First", {.active = false});
    Record(first, "First");
    first.SetActive(true);
    auto& second = GameObject::Create("Second", {.active = false});
    auto& r = Record(second, "Second");
    // Mimics the usual singleton guard, where a duplicate removes itself on waking.
    r.onAwake = [](Recorder& self) { Destroy(self.gameObject()); };
    Ref<Recorder> ref(r);
    second.SetActive(true);
    EXPECT_TRUE(second.IsDestroying());
    // Destroy only marks the object; the component stays reachable until the Step below tears it
    // down.
    EXPECT_TRUE(ref);
    rt.Step();
    // Second never reached OnEnable, so it gets no OnDisable, but having woken it still gets
    // OnDestroy.
    EXPECT_EQ(journal().Only({"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}),
              (Lines{"First.Awake", "First.OnEnable", "Second.Awake", "First.Start", "First.Update", "Second.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, TeardownRunsEveryOnDisableBeforeAnyOnDestroy) {
    auto& a = GameObject::Create("A", {.active = false});
    auto& b = GameObject::Create("B", {.active = false});
    Record(a, "A");
    Record(b, "B");
    a.SetActive(true);
    b.SetActive(true);
    journal().Clear();
    Destroy(a);
    Destroy(b);
    rt.Step();
    // Teardown makes two passes over the doomed objects, so B is still undestroyed when
    // A.OnDisable runs, and A is when B.OnDisable runs.
    EXPECT_EQ(journal().Only({"OnDisable", "OnDestroy"}), (Lines{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& o = GameObject::Create("O");
    auto& r = Record(o, "R");
    Ref<Recorder> ref(r);
    Destroy(r);
    EXPECT_TRUE(r.IsDestroying());
    rt.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    // The one component left is the transform, which an object cannot lose: the attempt below ends
    // in a logged message.
    EXPECT_EQ(o.componentCount(), 1);
    LogCapture log;
    Destroy(o.transform());
    EXPECT_TRUE(log.Contains("cannot be removed"));
}

TEST_F(LifecycleTest, AwakeSeesActiveChildrenOfANewlyActivatedTree) {
    auto& p = GameObject::Create("P", {.active = false});
    auto& c = GameObject::Create("C", {.parent = &p.transform()});
    auto& pr = Record(p, "P");
    Record(c, "C");
    Recorder* found = nullptr;
    pr.onAwake = [&](Recorder& self) {
        // Called without the include-inactive flag, so C is found only if it already counts as
        // active while P is waking, before C's own Awake.
        for (auto* r : self.gameObject().GetComponentsInChildren<Recorder>()) {
            if (r->label == "C") found = r;
        }
    };
    p.SetActive(true);
    EXPECT_NE(found, nullptr);
}

// Lookups.

struct Damageable {
    // Not derived from Component, so a lookup by this type has to go through the component's real
    // class.
    virtual ~Damageable() = default;
    virtual int Hp() const = 0;
};
class Enemy : public Behaviour, public Damageable {
public:
    int hp = 3;
    int Hp() const override { return hp; }
};

TEST_F(LifecycleTest, LookupsFollowAddOrderPreOrderAndActiveRules) {
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", {.parent = &root.transform()});
    auto& b = GameObject::Create("B", {.parent = &root.transform(), .active = false});
    auto& a1 = GameObject::Create("A1", {.parent = &a.transform()});
    auto& e0 = root.AddComponent<Enemy>();
    auto& e1 = a1.AddComponent<Enemy>();
    auto& e2 = b.AddComponent<Enemy>();
    auto& e3 = a.AddComponent<Enemy>();
    // Being disabled does not hide a component from the lookups below; only an inactive object
    // does.
    e0.SetEnabled(false);

    EXPECT_EQ(root.GetComponent<Enemy>(), &e0);  // disabled still found
    // The cast is needed because Damageable is Enemy's second base, whose address may differ from
    // that of the Enemy itself.
    EXPECT_EQ(root.GetComponent<Damageable>(), static_cast<Damageable*>(&e0));
    // Tree order wins over creation order: e3 on A comes before e1 on A1, although e1 was added
    // first. B is inactive, so e2 appears only when true is passed.
    EXPECT_EQ(root.GetComponentsInChildren<Enemy>(), (std::vector<Enemy*>{&e0, &e3, &e1}));
    EXPECT_EQ(root.GetComponentsInChildren<Enemy>(true), (std::vector<Enemy*>{&e0, &e3, &e1, &e2}));
    // The upward search begins at the object itself, so A1 yields its own e1 and, one line on, A
    // yields e3.
    EXPECT_EQ(a1.GetComponentInParent<Enemy>(), &e1);
    EXPECT_EQ(a1.transform().parent()->gameObject().GetComponentInParent<Enemy>(), &e3);
    EXPECT_EQ(b.GetComponentInParent<Enemy>(), &e0);  // b itself is skipped, Root is active
    EXPECT_EQ(b.GetComponentInParent<Enemy>(true), &e2);
    EXPECT_EQ(FindObjectsOfType<Enemy>(), (std::vector<Enemy*>{&e0, &e3, &e1}));
    EXPECT_EQ(FindObjectsOfType<Enemy>(true).size(), 4u);
    EXPECT_EQ(GameObject::Find("Root/A/A1"), &a1);
    EXPECT_EQ(GameObject::Find("A1"), &a1);
    // The global Find passes over inactive objects, whereas a transform's Find reaches an inactive
    // child.
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(root.transform().Find("B"), &b.transform());
}


// A type kept in a live list (as canvases and buttons are) is found in the order of the plain
// walk: scene roots in their order, whatever order the components were made in, then persistent
// roots, with several candidates under one root and roots moved after the fact.
struct Marked : Behaviour, Tracked<Marked> {};

TEST_F(LifecycleTest, TrackedLookupsFollowTheWalkAcrossRootsAndThePersistentSet) {
    auto& kept = GameObject::Create("Kept");
    auto& r0 = GameObject::Create("R0");
    auto& r1 = GameObject::Create("R1");
    auto& r2 = GameObject::Create("R2");
    auto& r0child = GameObject::Create("R0a", {.parent = &r0.transform()});
    auto& hidden = GameObject::Create("Hidden", {.parent = &r1.transform(), .active = false});
    // Kept was created first, so appearing last in the results shows that persistent roots follow
    // the scene's.
    SceneManager::DontDestroyOnLoad(kept);
    // Components are added in an order unlike the walk's, so a live list returned as it stands
    // would fail.
    auto& mKept = kept.AddComponent<Marked>();
    auto& m2 = r2.AddComponent<Marked>();
    auto& m0child = r0child.AddComponent<Marked>();
    auto& mHidden = hidden.AddComponent<Marked>();
    auto& m1 = r1.AddComponent<Marked>();
    auto& m0 = r0.AddComponent<Marked>();
    auto& m2b = r2.AddComponent<Marked>();

    EXPECT_EQ(FindObjectsOfType<Marked>(), (std::vector<Marked*>{&m0, &m0child, &m1, &m2, &m2b, &mKept}));
    // Moves R2 ahead of R0 and R1 among the scene roots, which must bring both of its components
    // to the front.
    r2.transform().SetAsFirstSibling();
    EXPECT_EQ(FindObjectsOfType<Marked>(true), (std::vector<Marked*>{&m2, &m2b, &m0, &m0child, &m1, &mHidden, &mKept}));
    // Moved under another root, a component follows that root's place.
    r0.transform().SetParent(&r1.transform());
    // R0 is now R1's last child, after Hidden, so m0 and m0child follow m1. mHidden is missing
    // because inactive objects are not asked for here.
    EXPECT_EQ(FindObjectsOfType<Marked>(), (std::vector<Marked*>{&m2, &m2b, &m1, &m0, &m0child, &mKept}));
}
TEST_F(LifecycleTest, RefReadsEmptyAfterTeardownAndNeverDangles) {
    auto& o = GameObject::Create("O");
    auto& e = o.AddComponent<Enemy>();
    Ref<GameObject> ro(o);
    Ref<Enemy> re(e);
    // Built from another Ref of a derived type; the two still compare equal.
    Ref<Behaviour> rb(re);
    // A Ref can also be held by interface, and it empties together with the others when the object
    // is torn down.
    Ref<Damageable> rd(static_cast<Damageable*>(&e));
    EXPECT_EQ(rd->Hp(), 3);
    EXPECT_TRUE(rb == re);
    Destroy(o);
    EXPECT_TRUE(ro);  // readable until the end of the frame
    rt.Step();
    EXPECT_FALSE(ro);
    EXPECT_FALSE(re);
    EXPECT_FALSE(rd);
    EXPECT_TRUE(re == nullptr);
    // A new object in the reused slot is not reachable through the old handle.
    auto& n = GameObject::Create("N");
    EXPECT_FALSE(ro);
    // Compares addresses as well: a handle that looked only at the slot would hand back n here.
    EXPECT_NE(ro.Get(), &n);
}

}  // namespace
