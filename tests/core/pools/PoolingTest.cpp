/*
 * Checks the object pool from both ends: PoolingManager hands out copies of a template, and
 * ObjectPooled brings them back. A test fetches through a GetObjectPooled overload, returns the
 * copy by switching it off or by PoolObject, then compares the next fetch and the manager's counts
 * with what the order of returns demands. The fetches are static calls that take no manager, so
 * AddManager has to run before the first one that should succeed. Templates is a global registry,
 * which the fixture empties before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/pools/ObjectPooled.h"
#include "core/pools/PoolingManager.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class PoolingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Clear();
        // Scale 2 and position (3, 4, 0) can be told from defaults: a plain fetch must reset the
        // scale to one but keep the position.
        Templates::Register("Bullet", [] () -> GameObject& {
            auto& root = GameObject::Create("Bullet");
            root.transform().SetLocalScale({2, 2, 2});
            root.transform().SetPosition({3, 4, 0});
            return root;
        });
        Templates::Register("Spark", [] () -> GameObject& { return GameObject::Create("Spark"); });
        // Holder brings its own ObjectPooled with poolOnDisabled off. The Bullet and Spark
        // factories add none, yet their copies return to the pool when switched off.
        Templates::Register("Holder", [] () -> GameObject& {
            auto& root = GameObject::Create("Holder");
            root.AddComponent<ObjectPooled>({.poolOnDisabled = false});
            return root;
        });
        bullet = Templates::Get("Bullet");
        spark = Templates::Get("Spark");
        holder = Templates::Get("Holder");
    }
    void TearDown() override { Templates::Clear(); }

    PoolingManager& AddManager() {
        auto& obj = GameObject::Create("Pools");
        // The sources leave out holder, which decides what can be fetched by name: "Bullet"
        // resolves, "Holder" gives null. Fetching holder by reference works without being listed.
        return obj.AddComponent<PoolingManager>({.sources = {bullet, spark}});
    }

    Runtime rt;
    TemplateRef bullet, spark, holder;
};

// Both copies are in use before either is returned, so two are made. Switching off a, b and a
// again leaves the idle list as [a, b], and the next fetches give a, then b. The third finds
// nothing idle and makes copy number three.
TEST_F(PoolingTest, ReusesTheOldestReturnedCopyFirstAndMakesOnlyWhatWasInUseAtOnce) {
    PoolingManager& pools = AddManager();
    GameObject* a = PoolingManager::GetObjectPooled(bullet);
    GameObject* b = PoolingManager::GetObjectPooled(bullet);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().localScale(), Vector3::one);

    a->SetActive(false);
    b->SetActive(false);
    a->SetActive(false);  // twice: still one entry
    EXPECT_EQ(pools.IdleCount(bullet), 2);

    EXPECT_EQ(PoolingManager::GetObjectPooled(bullet), a);
    EXPECT_EQ(PoolingManager::GetObjectPooled(bullet), b);
    EXPECT_NE(PoolingManager::GetObjectPooled(bullet), a);
    EXPECT_EQ(pools.CopiesMade(bullet), 3);
    // Asking for the count of an untouched template must not open a pool for it, or
    // PooledTemplates below would list spark too.
    EXPECT_EQ(pools.CopiesMade(spark), 0);
    EXPECT_EQ(pools.PooledTemplates(), std::vector<TemplateRef>{bullet}) << "asking how many copies made none";
}

// Copies taken and returned in a rolling order, long enough for the idle list to fold its spent
// front away many times: each fetch still hands out the copy idle the longest, and a copy switched
// back on by hand leaves the list without disturbing the others' order.
TEST_F(PoolingTest, ARollingCrowdKeepsTheOldestFirstOrder) {
    PoolingManager& pools = AddManager();
    std::vector<GameObject*> live;
    for (int i = 0; i < 5; ++i) live.push_back(PoolingManager::GetObjectPooled(bullet));
    // live and idle model the pool: a copy is in one or the other, and idle keeps the order of
    // return, so its front must be the next fetch.
    std::vector<GameObject*> idle;  // the expected order, oldest first
    for (int round = 0; round < 40; ++round) {
        ASSERT_FALSE(live.empty());
        // The factor 3 moves the pick around the crowd: with five live, round 2 returns index 6 %
        // 5 = 1 and round 3 index 9 % 5 = 4.
        GameObject* back = live[static_cast<std::size_t>(round * 3) % live.size()];
        std::erase(live, back);
        back->SetActive(false);
        idle.push_back(back);
        // Taking index 1 keeps the oldest in front, so the fetch below still has a known answer.
        // It needs two idle copies: round 5 ends with one left over and round 6 adds another.
        if (round % 7 == 6 && idle.size() > 1) {
            // Switched on by hand: in use again, so out of the pool.
            GameObject* taken = idle[1];
            taken->SetActive(true);
            idle.erase(idle.begin() + 1);
            live.push_back(taken);
        }
        ASSERT_EQ(pools.IdleCount(bullet), static_cast<int>(idle.size()));
        GameObject* next = PoolingManager::GetObjectPooled(bullet);
        ASSERT_EQ(next, idle.front()) << "round " << round;
        idle.erase(idle.begin());
        live.push_back(next);
        // In round 0 the crowd of five returns one copy and gets it back, then returns two and
        // fetches one, ending with four live and one idle.
        if (round % 5 == 0) {
            // Two back at once and one fetched, so the list holds more than one idle copy for a
            // while; a fetch in every later round gives the crowd its size back.
            for (int k = 0; k < 2; ++k) {
                GameObject* o = live.front();
                live.erase(live.begin());
                o->SetActive(false);
                idle.push_back(o);
            }
            GameObject* again = PoolingManager::GetObjectPooled(bullet);
            ASSERT_EQ(again, idle.front()) << "round " << round;
            idle.erase(idle.begin());
            live.push_back(again);
        } else if (!idle.empty()) {
            // Drains what a double return left over: the round after it has two idle copies, and
            // this second fetch brings live back to five.
            GameObject* again = PoolingManager::GetObjectPooled(bullet);
            ASSERT_EQ(again, idle.front()) << "round " << round;
            idle.erase(idle.begin());
            live.push_back(again);
        }
    }
    // No fetch in the loop meets an empty idle list, so the five copies made at the start must be
    // enough.
    EXPECT_EQ(pools.CopiesMade(bullet), 5);
}

// Nobody switches the child off itself; being hidden through its parent is enough to return it,
// and it goes to the pool of its own template.
TEST_F(PoolingTest, SwitchingOffAParentReturnsEveryPooledChildToItsOwnPool) {
    PoolingManager& pools = AddManager();
    GameObject* parent = PoolingManager::GetObjectPooled(bullet);
    GameObject* child = PoolingManager::GetObjectPooled(spark, &parent->transform());
    ASSERT_TRUE(parent && child);

    parent->SetActive(false);
    EXPECT_EQ(pools.IdleCount(bullet), 1);
    EXPECT_EQ(pools.IdleCount(spark), 1);
    EXPECT_EQ(child->transform().parent(), &parent->transform());  // returning does not move it

    // The parent comes back with its child showing: the child is in use again, not idle.
    EXPECT_EQ(PoolingManager::GetObjectPooled(bullet), parent);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(pools.IdleCount(spark), 0);
    // The child is showing under its parent, so handing it out here would give one object to two
    // users.
    EXPECT_NE(PoolingManager::GetObjectPooled(spark), child);
}

TEST_F(PoolingTest, PlacementOfEachForm) {
    AddManager();
    auto& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({0.5f, 0.5f, 0.5f});

    GameObject* plain = PoolingManager::GetObjectPooled(bullet);
    EXPECT_EQ(plain->transform().position(), Vector3(3, 4, 0));  // where the template stands

    GameObject* placed = PoolingManager::GetObjectPooled("Bullet", Vector3(-1, 2, 0));
    EXPECT_EQ(placed->transform().position(), Vector3(-1, 2, 0));
    EXPECT_EQ(placed->transform().localScale(), Vector3::one);

    // The parent's scale of 0.5 is not compensated: the local scale stays one, and local zero
    // lands on the parent itself, 10 + 0.5 * 0 = 10 in x.
    GameObject* under = PoolingManager::GetObjectPooled("Bullet", &parent.transform());
    EXPECT_EQ(under->transform().parent(), &parent.transform());
    EXPECT_EQ(under->transform().localPosition(), Vector3::zero);
    EXPECT_EQ(under->transform().localScale(), Vector3::one);
    EXPECT_EQ(under->transform().position(), Vector3(10, 0, 0));
}

TEST_F(PoolingTest, EveryFormGivesNoneWithoutAManagerATemplateOrARegisteredName) {
    auto& parent = GameObject::Create("Parent");
    Transform* p = &parent.transform();
    // The same six calls run first without a manager and then with one, so a null in the first
    // loop is down to the missing manager and not to the arguments.
    const std::vector<std::pair<const char*, std::function<GameObject*()>>> forms = {
        {"template", [this] { return PoolingManager::GetObjectPooled(bullet); }},
        {"template at", [this] { return PoolingManager::GetObjectPooled(bullet, Vector3(1, 1, 0)); }},
        {"template under", [this, p] { return PoolingManager::GetObjectPooled(bullet, p); }},
        {"name", [] { return PoolingManager::GetObjectPooled("Bullet"); }},
        {"name at", [] { return PoolingManager::GetObjectPooled("Bullet", Vector3(1, 1, 0)); }},
        {"name under", [p] { return PoolingManager::GetObjectPooled("Bullet", p); }},
    };
    for (auto& [form, fetch] : forms) EXPECT_EQ(fetch(), nullptr) << form << " without a manager";

    AddManager();
    for (auto& [form, fetch] : forms) EXPECT_NE(fetch(), nullptr) << form << " with a manager";
    EXPECT_EQ(PoolingManager::GetObjectPooled(TemplateRef{}), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(TemplateRef{}, Vector3(1, 1, 0)), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(TemplateRef{}, p), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Holder"), nullptr);  // a template, but not registered
    EXPECT_EQ(PoolingManager::GetObjectPooled("Holder", Vector3(1, 1, 0)), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled("Holder", p), nullptr);
}

TEST_F(PoolingTest, ACopyThatStaysOnWhenSwitchedOffGoesBackOnlyWhenToldAndLeavesItsParent) {
    PoolingManager& pools = AddManager();
    auto& parent = GameObject::Create("Parent");
    GameObject* copy = PoolingManager::GetObjectPooled(holder, &parent.transform());
    // With poolOnDisabled off this leaves the copy in use, so the pool gets it back through
    // PoolObject alone.
    copy->SetActive(false);
    EXPECT_EQ(pools.IdleCount(holder), 0);

    auto* pooled = copy->GetComponent<ObjectPooled>();
    pooled->PoolObject();
    // A second entry for the same copy would let it be handed out twice.
    pooled->PoolObject();
    EXPECT_EQ(pools.IdleCount(holder), 1);
    // PoolObject detaches the copy, whereas one returned by switching off stays under its parent.
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(PoolingManager::GetObjectPooled(holder), copy);
}

TEST_F(PoolingTest, CopiesOutsideAPoolAndDestroyedCopiesAreLeftAlone) {
    PoolingManager& pools = AddManager();
    // Placed by hand: it has no pool, so switching it off does nothing.
    auto& loose = GameObject::Create("Loose");
    loose.AddComponent<ObjectPooled>();
    loose.SetActive(false);

    GameObject* a = PoolingManager::GetObjectPooled(spark);
    Destroy(a);
    // A frame runs between Destroy and the next fetch. CopiesMade counts what was made, not what
    // still exists, so it reads 2 with a gone.
    rt.Step();
    GameObject* b = PoolingManager::GetObjectPooled(spark);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pools.CopiesMade(spark), 2);
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
