/*
 * Covers how damage reaches a fighter, how shields hold it off, how an object's parts are told of
 * its start and end, and how targets are searched. In the hit tests a Damager goes into
 * TakeDamage, which changes the health in Base_Data, shows a mark or effect as a child of the
 * fighter and fires the events the fixture logs as text. The fixture's pointers and event list
 * describe the fighter built last. Shield timing is checked by stepping the runtime, 60 frames to
 * the second.
 */
#include <gtest/gtest.h>

#include "battle/support/ContentRoot.h"

#include <string>
#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "battle/damage/IVisible.h"
#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

class DamageTest : public ::testing::Test {
protected:
    DamageTest() {
        // Templates are registered globally, so they are cleared before and after each test to
        // keep one test's names out of the next.
        Templates::Clear();
        for (const char* name : {"CritHit", "MissHit", "Spark"}) {
            // The lambda keeps a copy of the pointer, which stays valid because the names are
            // string literals.
            Templates::Register(name, [name]() -> GameObject& { return GameObject::Create(name); });
        }
        // Only the two marks are pool sources; Spark reaches the fighter through the Damager's
        // effect instead.
        GameObject::Create("Pools").AddComponent<PoolingManager>(
            {.sources = {Templates::Get("CritHit"), Templates::Get("MissHit")}});
    }
    ~DamageTest() override { Templates::Clear(); }

    // A fighter of 100 health with the three parts every damageable object carries.
    Base_TakeDamage& Fighter(float radius = 0.3f) {
        GameObject& o = GameObject::Create("Fighter");
        o.AddComponent<CircleCollider2D>({.radius = radius});
        data = &o.AddComponent<Base_Data>({.healthy = 100});
        shield = &o.AddComponent<Base_Shield>({.shieldObj = &GameObject::Create("ShieldLook", {.active = false})});
        intake = &o.AddComponent<Base_TakeDamage>();
        // There is no ObjectInit hub on this object, so the start of life is called by hand. It
        // fills hp to 100, from which the tests count down.
        data->OnObjectInited();
        // The listener reads the health when it fires, so the logged number shows that the damage
        // was applied before the event. It goes through the fixture's pointer and so reports the
        // latest fighter.
        intake->onHitted.AddListener([this] { events.push_back("hit " + std::to_string(static_cast<int>(data->hp))); });
        intake->onKnockedDown.AddListener([this] { events.push_back("down"); });
        return *intake;
    }
    // The names of the marks and effects now shown on the fighter.
    Lines Shown() const {
        Lines names;
        for (Transform* c : intake->transform().children()) {
            // Marks that are switched off may stay attached as children, so only active ones count
            // as shown.
            if (c->gameObject().activeSelf()) names.push_back(c->gameObject().name);
        }
        return names;
    }

    Runtime rt;
    // These three point to the parts of the last fighter built; each call to Fighter overwrites
    // them.
    Base_Data* data = nullptr;
    Base_Shield* shield = nullptr;
    Base_TakeDamage* intake = nullptr;
    Lines events;
};

TEST_F(DamageTest, HitsAndHealsApplyTheirAmountAndShowTheirMark) {
    struct Case {
        const char* what;
        float startHp;
        Damager hit;
        float hp;
        Lines shown;
    };
    const Case cases[] = {
        {"plain", 100, {.damage = 30}, 70, {}},
        {"crit keeps its full damage", 100, {.damage = 30, .info = DamagerInfo::crit}, 70, {"CritHit"}},
        {"miss of 0 changes nothing", 100, {.damage = 0, .info = DamagerInfo::miss}, 100, {"MissHit"}},
        {"a negative amount heals, up to the maximum", 40, {.damage = -500}, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fighter for each case keeps the marks of the previous one out of Shown.
        Fighter();
        data->hp = c.startHp;
        // TakeDamage wants a pointer to a Damager it may change, and the case is const, so a copy
        // is passed.
        Damager hit = c.hit;
        intake->TakeDamage(&hit);
        EXPECT_FLOAT_EQ(data->hp, c.hp);
        EXPECT_EQ(Shown(), c.shown);
        // A hit is reported in every case, even for the miss that leaves 100 and for the heal.
        EXPECT_EQ(events, Lines{"hit " + std::to_string(static_cast<int>(c.hp))});
        events.clear();
    }
}

TEST_F(DamageTest, AnOverkillGoesBelowZeroKnocksDownOnceAndLaterHitsAreDropped) {
    Fighter();
    Damager hit{.damage = 130};
    intake->TakeDamage(&hit);
    // Health is already 100 - 130 = -30. If this hit counted, hp would be -160 and a second pair
    // of events would be logged. The null after it is likewise dropped on a fighter that is
    // already down.
    intake->TakeDamage(&hit);
    intake->TakeDamage(nullptr);
    EXPECT_FLOAT_EQ(data->hp, -30);
    EXPECT_EQ(events, (Lines{"hit -30", "down"}));
}

TEST_F(DamageTest, TheHitEffectSitsOnTheTargetScaledToItsRadius) {
    Fighter(0.45f);
    Damager hit{.damage = 1, .effect = Templates::Get("Spark")};
    intake->TakeDamage(&hit);
    // Checked with ASSERT because the next line takes child 0, which must exist.
    ASSERT_EQ(Shown(), Lines{"Spark"});
    Transform& spark = intake->transform().GetChild(0);
    EXPECT_EQ(spark.localPosition(), Vector3::zero);
    // A radius of 0.45 gives a scale of 3, or 0.15 of radius for each unit of scale.
    EXPECT_NEAR(spark.localScale().x, 3.0f, 1e-5f);
}

TEST_F(DamageTest, OverlappingShieldsLastAsLongAsTheLongestAndHoldOffHits) {
    Fighter();
    shield->Shield(1.0f);
    shield->Shield(3.0f);
    GameObject& look = *shield->shieldObj;
    Damager hit{.damage = 10};
    // At 2 s the first shield has run out and the second has not, so the count falls from 2 to 1
    // and the look must stay on.
    rt.Step(120);  // 2 s
    intake->TakeDamage(&hit);
    EXPECT_EQ(shield->count, 1);
    EXPECT_TRUE(look.activeSelf());
    EXPECT_FLOAT_EQ(data->hp, 100);
    // In total 182 frames, about 3.03 s, just past the end of the longer shield.
    rt.Step(62);  // past 3 s
    EXPECT_FALSE(shield->IsShield());
    EXPECT_FALSE(look.activeSelf());
    intake->TakeDamage(&hit);
    EXPECT_FLOAT_EQ(data->hp, 90);
}

TEST_F(DamageTest, AFighterSwitchedOffWhileShieldedComesBackUnshielded) {
    Fighter();
    shield->Shield(5.0f);
    // No frame is stepped between off and on, so the 5 s cannot have run out; only the switching
    // off can have removed the shield.
    intake->gameObject().SetActive(false);
    intake->gameObject().SetActive(true);
    EXPECT_FALSE(shield->IsShield());
    Damager hit{.damage = 10};
    intake->TakeDamage(&hit);
    EXPECT_FLOAT_EQ(data->hp, 90);
}

// Records what the life-cycle hub calls, and whether the object was still on at the time.
class Part : public Behaviour, public IObjectInit, public IObjectDestroyed {
public:
    // Shared by all parts, since the order across different objects is what the test compares. It
    // outlives a test, so it is cleared before each phase.
    static inline Lines journal;
    std::string tagName;
    void OnObjectInited() override { journal.push_back("init " + tagName); }
    void OnObjectDestroyed() override {
        journal.push_back("destroyed " + tagName + (gameObject().activeInHierarchy() ? " on" : " off"));
    }
};

TEST_F(DamageTest, InitAndDestroyReachTheSamePartsInTheSameOrder) {
    GameObject& root = GameObject::Create("Root");
    auto part = [](GameObject& o, const char* name) { o.AddComponent<Part>().tagName = name; };
    part(root, "root.1");
    // The hub sits between two parts of the same object, which shows that its own place in the
    // list does not limit whom it reaches.
    ObjectInit& hub = root.AddComponent<ObjectInit>();
    part(root, "root.2");
    GameObject& a = GameObject::Create("A", {.parent = &root.transform()});
    part(a, "a");
    part(GameObject::Create("A1", {.parent = &a.transform()}), "a1");
    // An inactive child is passed over at the start of life and must be passed over again at the
    // end.
    part(GameObject::Create("Off", {.parent = &root.transform(), .active = false}), "off");
    part(GameObject::Create("B", {.parent = &root.transform()}), "b");
    hub.onDestroyed = [](GameObject& o) { Part::journal.push_back("onDestroyed " + o.name); };

    Part::journal.clear();
    hub.InitObject();
    // Parents come before their children and a branch is finished before the next one begins, so
    // a1 precedes b.
    EXPECT_EQ(Part::journal, (Lines{"init root.1", "init root.2", "init a", "init a1", "init b"}));
    Part::journal.clear();
    hub.DestroyObject();
    // Every part reads "off" because the root is switched off before the parts are told, yet the
    // same ones must still be found. The hub's own callback comes last.
    EXPECT_EQ(Part::journal, (Lines{"destroyed root.1 off", "destroyed root.2 off", "destroyed a off",
                                    "destroyed a1 off", "destroyed b off", "onDestroyed Root"}));
    EXPECT_FALSE(root.activeSelf());
}

// Base_FindTarget leaves the centre and the range of the search to its subclass; here they are the
// object's position and a settable radius.
class Finder : public Base_FindTarget {
public:
    float r = 2.0f;
    Vector2 posCheck() const override {
        const Vector3 p = transform().position();
        return {p.x, p.y};
    }
    float range() const override { return r; }
};

class Visibility : public Behaviour, public IVisible {
public:
    bool visible = true;
    bool IsVisible() const override { return visible; }
};

TEST_F(DamageTest, TargetSearchTakesLiveVisibleTargetsStrictlyInsideTheRange) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    auto target = [enemy](const char* name, Vector3 at) -> GameObject& {
        GameObject& o = GameObject::Create(name, {.layer = enemy});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.3f});
        o.AddComponent<Base_Data>({.healthy = 10}).OnObjectInited();
        return o;
    };
    GameObject& near = target("Near", {0.5f, 0, 0});
    GameObject& far = target("Far", {1.5f, 0, 0});
    // Its centre is exactly 2 away. The collider of 0.3 reaches into the circle, but the distance
    // to the centre decides, and equal to the range is already outside.
    target("AtTheRange", {0, 2, 0});
    target("Dead", {0, -1, 0}).GetComponent<Base_Data>()->hp = 0;
    target("Hidden", {-1, 0, 0}).AddComponent<Visibility>().visible = false;
    // At about 0.28 from the centre this would be the nearest of all if the layer mask did not
    // exclude it.
    GameObject& other = target("OtherLayer", {0.2f, 0.2f, 0});
    other.SetLayer(LayerMask::NameToLayer("Hero"));

    Finder& finder = GameObject::Create("Finder").AddComponent<Finder>();
    finder.layerTarget = LayerMask::GetMask("Enemy");
    std::vector<GameObject*> found = finder.FindTargets();
    EXPECT_EQ(found, (std::vector<GameObject*>{&near, &far}));
    EXPECT_EQ(finder.FindTargetNearest(), &near);
    GameObject* any = finder.FindTarget();
    // FindTarget promises no particular choice, so either valid target passes.
    EXPECT_TRUE(any == &near || any == &far);

    finder.transform().SetPosition({20, 0, 0});
    EXPECT_TRUE(finder.FindTargets().empty());
    EXPECT_EQ(finder.FindTarget(), nullptr);
    EXPECT_EQ(finder.FindTargetNearest(), nullptr);
}

}  // namespace
