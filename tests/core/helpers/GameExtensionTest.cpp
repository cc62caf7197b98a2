/*
 * Pins the results of small text, math and object helpers, mostly by comparing a static call with
 * a worked value. The cases that need game objects create a local Runtime before the first object,
 * and the last one steps it by a fixed quarter second so that delays can be counted in frames.
 */
#include <gtest/gtest.h>

#include "core/helpers/Bezier.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/ObjectActivate.h"
#include "core/helpers/Quaternion2D.h"
#include "core/helpers/TextColor.h"
#include "core/helpers/TextIcon.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

TEST(GameExtensionText, ShortNumbers) {
    // The suffix is picked before rounding: 999999 is still under a million, so 999.999 thousands
    // prints as "1000.0k" and not as "1.0m". Below a thousand the fraction is cut, not rounded,
    // and negative values are never shortened.
    const std::vector<std::pair<float, std::string>> cases = {
        {0, "0"},           {999, "999"},          {999.9f, "999"},        {1000, "1.0k"},
        {1500, "1.5k"},     {999999, "1000.0k"},   {2000000, "2.0m"},      {1234567890, "1.2b"},
        {-1500, "-1500"},   {3e9f, "2.1b"},        {1e15f, "2.1b"},  // saturates at the int limit
    };
    for (auto& [value, text] : cases) EXPECT_EQ(GameExtension::ConvertToShortNumber(value), text) << value;
    EXPECT_EQ(GameExtension::ConvertToShortNumber(2500), "2.5k");
}

TEST(GameExtensionText, Durations) {
    const TimeSpan dayAndABit(TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                              4 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(GameExtension::Display(dayAndABit), "1. 02:03:04");
    EXPECT_EQ(GameExtension::Display(TimeSpan::FromSeconds(59)), "00:00:59");
    // 53 hours make 2 days and 5 hours. The day part appears only when there is one: 3725 seconds
    // are 1 hour, 2 minutes and 5 seconds, shown without it.
    EXPECT_EQ(GameExtension::GetDisplay(TimeSpan::FromHours(2 * 24 + 5)), "2 D, 05:00:00");
    EXPECT_EQ(GameExtension::GetDisplay(TimeSpan::FromSeconds(3725)), "01:02:05");
}

TEST(GameExtensionText, TagsAndCase) {
    // The named colours print as six lower-case digits, while a Color value prints as eight
    // upper-case ones with alpha at the end.
    EXPECT_EQ(GameExtension::ToColor(25, TextColor::damageColor), "<color=#ff1805>25</color>");
    EXPECT_EQ(GameExtension::ToColor(1.5f, TextColor::timeColor), "<color=#ff22dd>1.5</color>");
    EXPECT_EQ(GameExtension::ToColor("x", Color(1, 0, 0, 1)), "<color=#FF0000FF>x</color>");
    EXPECT_EQ(GameExtension::ToSize("Big", 40), "<size=40>Big</size>");
    EXPECT_EQ(TextIcon::gold, "<sprite name=gold_icon>");

    // A capital follows a space or a full stop, but not an apostrophe or a digit: the "s" in
    // "it's" and the "b" in "a1b" stay small.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hello world", "Hello World"},
        {"end.next one", "End.Next One"},
        {"(quoted) word", "(Quoted) Word"},  // a run of non-letters after a space keeps the capital
        {"it's a1b", "It's A1b"},
        {"", ""},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(GameExtension::SentenceCase(in), out) << in;
}

TEST(GameExtensionMath, RoundTruncatesTowardZero) {
    EXPECT_FLOAT_EQ(GameExtension::Round(2.789f, 1), 2.7f);
    // -2.789 becomes -27.89, then -27, then -2.7; rounding down would give -2.8.
    EXPECT_FLOAT_EQ(GameExtension::Round(-2.789f, 1), -2.7f);
    EXPECT_FLOAT_EQ(GameExtension::Round(2.789f, 0), 2.0f);
}

TEST(GameExtensionMath, BezierPoints) {
    const std::vector<Vector3> line = {{0, 0, 5}, {2, 4, 9}};
    // A step of 0.5 samples t = 0 and t = 0.5 and leaves out the end. Both points carry z = 9, the
    // z of the last control point, although the line starts at 5.
    auto half = Bezier::GetBezier(line, 0.5f);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0], Vector3(0, 0, 9));
    EXPECT_EQ(half[1], Vector3(1, 2, 9));

    const std::vector<Vector3> arc = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    auto points = Bezier::GetBezier(arc, 0.25f);
    ASSERT_EQ(points.size(), 4u);
    // Index 2 is t = 0.5, where the weights are 0.25, 0.5 and 0.25: x = 0.5 + 0.5 and y = 0.5 * 2.
    EXPECT_EQ(points[2], Vector3(1, 1, 0));  // the middle of a quadratic: half way to the handle
    EXPECT_EQ(Bezier::GetBezier(arc, 0.1f).size(), 10u);  // never the end point, however t adds up

    // One point makes no curve, and a step of zero would never advance; both give an empty list.
    EXPECT_TRUE(Bezier::GetBezier({{1, 1, 1}}, 0.5f).empty());
    EXPECT_TRUE(Bezier::GetBezier(arc, 0.0f).empty());
    EXPECT_FLOAT_EQ(Bezier::Combination(4, 2), 6.0f);
    EXPECT_FLOAT_EQ(Bezier::Factorial(-1), 1.0f);
}

TEST(GameExtensionMath, WalkingAPolyline) {
    const std::vector<Vector3> path = {{0, 0, 0}, {3, 0, 2}, {3, 4, 2}};
    // The first leg is 5 long and the second runs 2 along z alone, so z counts towards the length
    // here, unlike in the walk below.
    EXPECT_FLOAT_EQ(GameExtension::GetLengthPath({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f);
    EXPECT_EQ(GameExtension::GetPositionAtDistance(path, -1), Vector3(0, 0, 0));
    // Distance is measured in the xy plane, and z moves towards its target by the same distance
    // instead of in proportion: after 1 of 3 units, z is 1 of 2.
    EXPECT_EQ(GameExtension::GetPositionAtDistance(path, 1), Vector3(1, 0, 1));
    EXPECT_EQ(GameExtension::GetPositionAtDistance(path, 2.5f), Vector3(2.5f, 0, 2));  // z stops at its end
    // The first leg uses up 3 of the 5 units, which leaves 2 for the climb from y = 0.
    EXPECT_EQ(GameExtension::GetPositionAtDistance(path, 5), Vector3(3, 2, 2));
    // Distances before the start or past the end are held at the end points, and an empty path
    // gives the origin.
    EXPECT_EQ(GameExtension::GetPositionAtDistance(path, 100), Vector3(3, 4, 2));
    EXPECT_EQ(GameExtension::GetPositionAtDistance({}, 1), Vector3::zero);
}

TEST(GameExtensionMath, TurningInThePlane) {
    EXPECT_FLOAT_EQ(Quaternion2D::FromToRotation({1, 0}, {0, 1}).eulerAngles().z, 90.0f);
    // Angles come back in the range from 0 to 360, so straight down is 270 and not -90, and the
    // length of the vector plays no part.
    EXPECT_FLOAT_EQ(Quaternion2D::FromToRotation({1, 0}, {0, -3}).eulerAngles().z, 270.0f);
    // A zero vector has no direction, so no turn is made.
    EXPECT_EQ(Quaternion2D::FromToRotation({1, 0}, {0, 0}), Quaternion::identity);

    Runtime rt;
    auto& obj = GameObject::Create("Gun");
    obj.transform().SetPosition({1, 1, 0});
    // From (1, 1) to (0, 1) the direction is (-1, 0), and the object's up axis is the one turned
    // onto it.
    GameExtension::LookAt(obj.transform(), Vector2::up, {0, 1, 0});
    EXPECT_EQ(obj.transform().up(), Vector3(-1, 0, 0));
}

TEST(GameExtensionObjects, LayersAndChildren) {
    Runtime rt;
    auto& obj = GameObject::Create("Enemy", {.layer = 8});
    // The layer is a bit index and the argument a mask, so layer 8 matches any mask that has bit 8
    // set.
    EXPECT_TRUE(GameExtension::EqualsLayer(obj, (1u << 8) | (1u << 3)));
    EXPECT_FALSE(GameExtension::EqualsLayer(obj, 1u << 3));
    auto& a = GameObject::Create("A", {.parent = &obj.transform()});
    auto& b = GameObject::Create("B", {.parent = &obj.transform(), .active = false});
    // Inactive children are listed too, in the order they were attached.
    EXPECT_EQ(GameExtension::GetChilds(obj.transform()),
              (std::vector<Transform*>{&a.transform(), &b.transform()}));
}

TEST(GameExtensionObjects, ALaterSwitchOffReplacesTheWaitingOne) {
    Runtime rt({.frameStep = 0.25});
    auto& obj = GameObject::Create("Effect");
    GameExtension::SetOff(obj, 2.0f, 1.5f);
    EXPECT_FLOAT_EQ(obj.transform().position().z, 1.5f);
    rt.Step(4);  // 1 s
    // The first wait was due at 2 s; this one starts at 1 s and falls due at 6 s. It reuses the
    // component that the first call left on the object.
    obj.GetComponent<ObjectActivate>()->SetOff(5.0f);
    rt.Step(19);  // 4.75 s after the second call: still on, though the first would have fired
    EXPECT_TRUE(obj.activeSelf());
    // Two frames reach 5.25 s after the second call, which leaves a frame of room around the exact
    // due time.
    rt.Step(2);
    EXPECT_FALSE(obj.activeSelf());
}

}  // namespace
