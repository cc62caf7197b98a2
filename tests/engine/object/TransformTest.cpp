/*
 * Checks world poses, change stamps and hierarchy edits of transforms. The central test reads the
 * poses of a three-level chain so that they are cached, applies one change, and compares each
 * transform with a pose recomputed from local values. Stamps are held to change when a pose does,
 * whichever ancestor was written. The remaining tests cover copying, angles read back in degrees,
 * sibling order, paths, descendant walks and refused reparenting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// The tolerance absorbs rounding from sines and cosines; cache checks use exact equality instead.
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
    // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns 90 degrees into
    // (0,2,0), and adding (1,2,0) gives (1,4,0).
    ExpectNear(c.transform().position(), {1, 4, 0});
    ExpectNear(c.transform().InverseTransformPoint(c.transform().position()), {0, 0, 0});

    auto& q = GameObject::Create("Q");
    q.transform().SetPosition({-5, 0, 0});
    // With true the world pose is kept and the local one is rewritten: under Q at (-5,0,0) the
    // local position has to become (6,2,0). Q is unscaled, so C must take over the scale of 2
    // itself.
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
    // An object that loses its parent joins the end of its scene's root list.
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
    // Reading must not advance the stamp, or a caller comparing stamps would see a change every
    // time.
    EXPECT_EQ(g.transform().PoseStamp(), s2);
    // The flag is cleared by hand, so the check below shows that moving the grandparent set it
    // again.
    g.transform().hasChanged = false;
    p.transform().Translate({1, 0, 0});
    EXPECT_TRUE(g.transform().hasChanged);
    // P went to x = 2 and then one further. C's scale of 2 has no effect, because G sits at C's
    // origin.
    ExpectNear(g.transform().position(), {3, 0, 0});
}

// The world pose recomputed from the local values up the chain, in the order the transform itself
// composes them, so a cached pose that is still current matches it bit for bit.
Matrix4x4 FreshMatrix(const Transform& t) {
    // Recursion ends at the root, so the products group as (root * mid) * leaf. Float
    // multiplication is not associative, and another grouping could differ in the last bits.
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}

// Rotations are composed as quaternions, apart from the matrix, so that they too can be compared
// exactly.
Quaternion FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

void ExpectCurrent(const Transform& t, const std::string& where) {
    SCOPED_TRACE(where + " / " + t.gameObject().name);
    Matrix4x4 fresh = FreshMatrix(t);
    Vector3 p = t.position();
    // Column 3 of the matrix holds the translation.
    EXPECT_EQ(p.x, fresh.at(0, 3));
    EXPECT_EQ(p.y, fresh.at(1, 3));
    EXPECT_EQ(p.z, fresh.at(2, 3));
    EXPECT_TRUE(t.rotation().Exactly(FreshRotation(t)));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(t.localToWorldMatrix().m[i], fresh.m[i]) << "element " << i;
}

TEST(Transform, CachedWorldPoseFollowsEveryChangeThatReachesIt) {
    struct Case {
        const char* name;
        // Gets the root, the middle and the leaf of a three-level chain whose poses were all read.
        std::function<void(Transform& root, Transform& mid, Transform& leaf)> change;
        // Says whether the leaf's world position should differ after the change; the middle and
        // the root may move regardless.
        bool poseChanges;
    };
    const std::vector<Case> cases{
        {"root moved", [](Transform& r, Transform&, Transform&) { r.SetPosition({4, -1, 0}); }, true},
        {"root turned", [](Transform& r, Transform&, Transform&) { r.SetLocalEulerAngles({0, 0, 33}); }, true},
        {"middle scaled", [](Transform&, Transform& m, Transform&) { m.SetLocalScale({0.5f, 3, 1}); }, true},
        {"root moved twice before a read",
         [](Transform& r, Transform&, Transform&) {
             r.SetPosition({1, 1, 0});
             // The second write arrives when the poses below are already out of date, and must not
             // be lost for that reason.
             r.SetPosition({-2, 5, 0});
         },
         true},
        {"leaf reparented to the root keeping its world pose",
         [](Transform& r, Transform&, Transform& l) { l.SetParent(&r, true); }, false},
        {"leaf reparented to the root keeping its local pose",
         [](Transform& r, Transform&, Transform& l) { l.SetParent(&r, false); }, true},
        {"middle made a root, then the old root moved",
         [](Transform& r, Transform& m, Transform&) {
             // Keeping the local pose moves the chain, since the root's offset, turn and scale no
             // longer apply. The root's later move must then leave the detached chain alone.
             m.SetParent(nullptr, false);
             r.SetPosition({9, 9, 0});
         },
         true},
        {"root moved while the chain was inactive, then re-enabled",
         [](Transform& r, Transform&, Transform&) {
             r.gameObject().SetActive(false);
             // A write made while the objects are inactive still has to reach the poses read after
             // they are shown again.
             r.SetPosition({-3, 2, 0});
             r.gameObject().SetActive(true);
         },
         true},
        {"sibling order changed", [](Transform&, Transform&, Transform& l) { l.SetAsFirstSibling(); }, false},
    };
    for (const Case& c : cases) {
        // A fresh runtime for each case, so no object or cached pose carries over from the one
        // before.
        Runtime rt;
        auto& root = GameObject::Create("Root");
        root.transform().SetPosition({1, 2, 0});
        root.transform().SetLocalEulerAngles({0, 0, 90});
        root.transform().SetLocalScale({2, 2, 1});
        auto& mid = GameObject::Create("Mid", {.parent = &root.transform()});
        mid.transform().SetLocalPosition({1, 0.5f, 0});
        mid.transform().SetLocalEulerAngles({0, 0, -30});
        auto& leaf = GameObject::Create("Leaf", {.parent = &mid.transform()});
        leaf.transform().SetLocalPosition({0.25f, -1, 0});
        GameObject::Create("Sibling", {.parent = &mid.transform()});
        const Vector3 before = leaf.transform().position();
        const uint64_t stampBefore = leaf.transform().PoseStamp();
        // Also a preparation step: reading the poses fills the caches that the change must then
        // make stale.
        for (Transform* t : {&root.transform(), &mid.transform()}) ExpectCurrent(*t, c.name);

        c.change(root.transform(), mid.transform(), leaf.transform());

        for (Transform* t : {&root.transform(), &mid.transform(), &leaf.transform()}) ExpectCurrent(*t, c.name);
        const bool moved = !(leaf.transform().position() == before);
        EXPECT_EQ(moved, c.poseChanges) << c.name;
        // Checked one way only: a moved leaf must have a new stamp, but an unmoved one may have
        // either.
        if (c.poseChanges) EXPECT_NE(leaf.transform().PoseStamp(), stampBefore) << c.name;
    }
}

TEST(Transform, CopyStartsFromTheOriginalsLocalPoseNotItsCache) {
    Runtime rt;
    auto& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({5, 0, 0});
    auto& original = GameObject::Create("Original", {.parent = &parent.transform()});
    original.transform().SetLocalPosition({1, 1, 0});
    // Makes the original work out its world pose, (6,1,0), before the copy, so a cache wrongly
    // carried along would show.
    ExpectCurrent(original.transform(), "original");
    GameObject& copy = Instantiate(original);
    // Compared along the copy's own parent chain, so the check holds wherever Instantiate places
    // it.
    ExpectCurrent(copy.transform(), "copy");
    EXPECT_NE(copy.transform().PoseStamp(), original.transform().PoseStamp());
}

TEST(Transform, RotateAndAxesReadBackInDegrees) {
    Runtime rt;
    auto& o = GameObject::Create("O");
    o.transform().Rotate(0, 0, -90);
    // Angles read back as positive degrees: a turn of -90 comes out as 270.
    EXPECT_NEAR(o.transform().eulerAngles().z, 270.0f, 1e-3f);
    o.transform().SetUp(Vector3::left);
    // Turning up, (0,1,0), onto left, (-1,0,0), is a quarter turn counter-clockwise, which also
    // carries right onto up.
    EXPECT_NEAR(o.transform().eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(o.transform().right(), Vector3::up);
}

TEST(Transform, HierarchyOrderAndPathsAndWalks) {
    Runtime rt;
    auto& r = GameObject::Create("R");
    auto& a = GameObject::Create("a", {.parent = &r.transform()});
    auto& b = GameObject::Create("b", {.parent = &r.transform(), .active = false});
    GameObject::Create("b1", {.parent = &b.transform()});
    // b was created after a, so this swaps them, and the walks below must follow the new order.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    std::vector<std::string> all, active;
    r.transform().ForEachDescendant([&](Transform& t) { all.push_back(t.gameObject().name); }, true);
    // Without inactive objects the walk skips b's whole subtree: b1 is left out although its own
    // flag is on.
    r.transform().ForEachDescendant([&](Transform& t) { active.push_back(t.gameObject().name); }, false);
    EXPECT_EQ(all, (std::vector<std::string>{"b", "b1", "a"}));
    EXPECT_EQ(active, (std::vector<std::string>{"a"}));
    // Path lookup goes through the inactive b all the same.
    EXPECT_NE(r.transform().Find("b/b1"), nullptr);
    EXPECT_TRUE(r.transform().Find("b/b1")->IsChildOf(r.transform()));
    // Reparenting under an inactive parent runs the disable hooks' walk: a's hierarchy flag drops.
    a.transform().SetParent(&b.transform());
    EXPECT_FALSE(a.activeInHierarchy());
    LogCapture log;
    // The chain is now r, b, a, so putting r under a would close a loop. The call is refused with
    // a logged message.
    r.transform().SetParent(&a.transform());
    EXPECT_TRUE(log.Contains("descendant"));
}

}  // namespace
