/*
 * Copies object trees from registered templates and from live objects, then checks what each copy
 * takes along and which hooks run. The fixture registers a builder for a small turret.
 * Templates::Get turns it into a prototype that runs no hooks, and Instantiate copies that
 * prototype. Hooks report to a shared journal, which has to be cleared before a test can count its
 * lines.
 */
#include <gtest/gtest.h>

#include "../object/Recorder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/object/FindObjects.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

using namespace engine;
using namespace enginetest;

namespace {

// Holds one field for each way a copy can treat data: a plain value, references inside and outside
// the tree, run-time state and listeners.
class Gun : public Behaviour {
public:
    int damage = 1;
    Ref<Transform> muzzle;        // inside the tree: remapped
    Ref<GameObject> target;       // outside the tree: kept
    NotCopied<int> shotsFired;    // run-time state: not copied
    Signal<int> onShot;           // listeners are wiring, not data
};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().Clear();
        Templates::Clear();
        // The builder captures the fixture to count its runs, so the registration must not outlive
        // the test.
        Templates::Register("Turret", [this]() -> GameObject& {
            ++builds;
            auto& root = GameObject::Create("Turret");
            auto& barrel = GameObject::Create("Barrel", {.parent = &root.transform()});
            // This offset reappears in the copy's world position, showing that child transforms
            // are copied as local values.
            barrel.transform().SetLocalPosition({0, 1, 0});
            auto& gun = root.AddComponent<Gun>();
            gun.muzzle = &barrel.transform();
            Record(root, "Turret");
            return root;
        });
    }
    // Runs while the Runtime member is still alive, so prototypes are dropped before it is.
    void TearDown() override { Templates::Clear(); }
    Runtime rt;
    int builds = 0;
};

TEST_F(InstantiateTest, CopiesFieldsRemapsInnerRefsAndLeavesRunTimeStateBehind) {
    auto& outside = GameObject::Create("Outside");
    TemplateRef t = Templates::Get("Turret");
    Gun& proto = *t.Root()->GetComponent<Gun>();
    // The prototype can be edited through its root, and later copies take over the edited values.
    proto.target = &outside;
    *proto.shotsFired = 7;
    proto.onShot.AddListener([](int) {});
    EXPECT_TRUE(journal().lines.empty());  // the prototype runs no hooks
    EXPECT_EQ(FindObjectsOfType<Gun>(true).size(), 0u);  // and is never found

    GameObject& a = Instantiate(t, Vector3(5, 0, 0), Quaternion::identity);
    Gun& ga = *a.GetComponent<Gun>();
    // The reference follows the copied barrel. Keeping the prototype's pointer would leave each
    // copy aiming through a shared muzzle.
    EXPECT_EQ(ga.muzzle.Get(), &a.transform().GetChild(0));
    EXPECT_NE(ga.muzzle.Get(), proto.muzzle.Get());
    EXPECT_EQ(ga.target.Get(), &outside);
    // Back to the default of 0, not the prototype's 7.
    EXPECT_EQ(*ga.shotsFired, 0);
    EXPECT_EQ(ga.onShot.listenerCount(), 0);
    // The root at (5, 0, 0) plus the barrel's local (0, 1, 0).
    EXPECT_EQ(a.transform().GetChild(0).position(), Vector3(5, 1, 0));
    EXPECT_EQ(a.name, "Turret");
    // Awake and OnEnable run inside Instantiate. Start is absent because no frame has been
    // stepped.
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"Turret.Awake", "Turret.OnEnable"}));

    // A change to the prototype reaches later copies; the builder ran once.
    proto.damage = 9;
    GameObject& b = Instantiate(t);
    EXPECT_EQ(b.GetComponent<Gun>()->damage, 9);
    EXPECT_EQ(ga.damage, 1);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Templates::Get("Turret") == t);
}

TEST_F(InstantiateTest, UnderAParentKeepsLocalValuesAndAnInactiveRootGetsNoHooks) {
    auto& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({10, 0, 0});
    TemplateRef t = Templates::Get("Turret");
    // The inactive flag is copied with the root, which is what holds back the hooks.
    t.Root()->SetActive(false);
    GameObject& c = Instantiate(t, &holder.transform());
    EXPECT_EQ(c.transform().parent(), &holder.transform());
    // The local position (0, 0, 0) is kept, so the copy lands on the holder at x = 10.
    EXPECT_EQ(c.transform().position(), Vector3(10, 0, 0));
    EXPECT_FALSE(c.activeSelf());
    EXPECT_TRUE(journal().lines.empty());
    c.SetActive(true);
    EXPECT_EQ(journal().lines.size(), 2u);
}

TEST_F(InstantiateTest, CopyingALiveObjectGivesAFreshCopyWithItsOwnHooks) {
    GameObject& live = Instantiate(Templates::Get("Turret"));
    // Lets the live object run its Start now, so that the single Start counted later can only be
    // the copy's.
    rt.Step();
    journal().Clear();
    GameObject& copy = Instantiate(live);
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"Turret.Awake", "Turret.OnEnable"}));
    rt.Step();
    EXPECT_EQ(journal().Only({"Start"}).size(), 1u);
    EXPECT_NE(&copy, &live);
}

TEST_F(InstantiateTest, UnknownTemplatesAndResourcesLogAndFallBack) {
    LogCapture log;
    TemplateRef none = Templates::Get("Nope");
    EXPECT_FALSE(none);
    GameObject& missing = Instantiate(none);
    // A failed lookup still yields a real, named object, so the returned reference can be used.
    EXPECT_EQ(missing.name, "(missing)");
    EXPECT_EQ(Resources::Load<int>("nothing"), nullptr);
    EXPECT_GE(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 2);
    Resources::Add<int>("answer", 42);
    EXPECT_EQ(*Resources::Load<int>("answer"), 42);
    // The asset is already there when LoadAsync returns, with no frame stepped.
    EXPECT_EQ(*Resources::LoadAsync<int>("answer").asset, 42);
    EXPECT_FALSE(Resources::ReadContentFile("../etc/passwd").has_value());
}

}  // namespace
