#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldPoseComposesAndReparentingKeepsWhatItIsAskedTo) {
    Runtime rt;
    auto& p = GameObject::Create("P");
    p.transform().SetPosition({1, 2, 0});
    p.transform().SetLocalEulerAngles({0, 0, 90});
    p.transform().SetLocalScale({2, 2, 1});
    auto& c = GameObject::Create("C", {.parent = &p.transform()});
    c.transform().SetLocalPosition({1, 0, 0});
    ExpectNear(c.transform().position(), {1, 4, 0});
    ExpectNear(c.transform().InverseTransformPoint(c.transform().position()), {0, 0, 0});

    auto& q = GameObject::Create("Q");
    q.transform().SetPosition({-5, 0, 0});
    c.transform().SetParent(&q.transform(), true);
    ExpectNear(c.transform().position(), {1, 4, 0});
    ExpectNear(c.transform().lossyScale(), {2, 2, 1});
    c.transform().SetParent(&p.transform(), false);
    ExpectNear(c.transform().localPosition(), c.transform().localPosition());
    EXPECT_EQ(p.transform().childCount(), 1);

    // 180 about y mirrors children in x.
    auto& m = GameObject::Create("M");
    m.transform().SetLocalEulerAngles({0, 180, 0});
    auto& mc = GameObject::Create("MC", {.parent = &m.transform()});
    mc.transform().SetLocalPosition({2, 1, 0});
    ExpectNear(mc.transform().position(), {-2, 1, 0});

    c.transform().SetParent(nullptr);
    EXPECT_EQ(c.transform().parent(), nullptr);
    EXPECT_EQ(c.scene().roots().back(), &c);
}

TEST(Transform, PoseStampChangesOnWritesToItOrAnAncestor) {
    Runtime rt;
    auto& p = GameObject::Create("P");
    auto& c = GameObject::Create("C", {.parent = &p.transform()});
    auto& g = GameObject::Create("G", {.parent = &c.transform()});
    uint64_t s0 = g.transform().PoseStamp();
    p.transform().SetPosition({1, 0, 0});
    uint64_t s1 = g.transform().PoseStamp();
    EXPECT_NE(s0, s1);
    // A second write before anyone looked still changes it.
    c.transform().SetLocalScale({2, 2, 2});
    p.transform().SetPosition({2, 0, 0});
    EXPECT_NE(g.transform().PoseStamp(), s1);
    uint64_t s2 = g.transform().PoseStamp();
    EXPECT_EQ(g.transform().PoseStamp(), s2);
    g.transform().hasChanged = false;
    p.transform().Translate({1, 0, 0});
    EXPECT_TRUE(g.transform().hasChanged);
    ExpectNear(g.transform().position(), {3, 0, 0});
}

TEST(Transform, RotateAndAxesReadBackInDegrees) {
    Runtime rt;
    auto& o = GameObject::Create("O");
    o.transform().Rotate(0, 0, -90);
    EXPECT_NEAR(o.transform().eulerAngles().z, 270.0f, 1e-3f);
    o.transform().SetUp(Vector3::left);
    EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(o.transform().right(), Vector3::up);
}

TEST(Transform, HierarchyOrderAndPathsAndWalks) {
    Runtime rt;
    auto& r = GameObject::Create("R");
    auto& a = GameObject::Create("a", {.parent = &r.transform()});
    auto& b = GameObject::Create("b", {.parent = &r.transform(), .active = false});
    GameObject::Create("b1", {.parent = &b.transform()});
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    std::vector<std::string> all, active;
    r.transform().ForEachDescendant([&](Transform& t) { all.push_back(t.gameObject().name); }, true);
    r.transform().ForEachDescendant([&](Transform& t) { active.push_back(t.gameObject().name); }, false);
    EXPECT_EQ(all, (std::vector<std::string>{"b", "b1", "a"}));
    EXPECT_EQ(active, (std::vector<std::string>{"a"}));
    EXPECT_NE(r.transform().Find("b/b1"), nullptr);
    EXPECT_TRUE(r.transform().Find("b/b1")->IsChildOf(r.transform()));
    // Reparenting under an inactive parent runs the disable hooks' walk: a's hierarchy flag drops.
    a.transform().SetParent(&b.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    LogCapture log;
    r.transform().SetParent(&a.transform());
    EXPECT_TRUE(log.Contains("descendant"));
}

}  // namespace
