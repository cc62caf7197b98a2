/*
 * Checks small visual components by running real frames and reading back what they leave on
 * sprites, materials, transforms and button clicks. The fixture owns the runtime and builds
 * canvases and panels for the UI cases, while the other cases create plain objects. Components are
 * configured first, then stepped, because timing, input and object removal are observed across
 * frames. Tests that loop over several settings destroy their objects and step once more before
 * the next pass.
 */
#include "core/visual/AnimatorEventCatcher.h"
#include "core/visual/ButtonKeyBoard.h"
#include "core/visual/ImageUI.h"
#include "core/visual/ObjectRenderer.h"
#include "core/visual/ShockWave_WorldSpace.h"
#include "core/visual/Shiny.h"

#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// The cast is unchecked, so it is valid only for objects created with rect set to true.
RectTransform& RectOf(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

class VisualTest : public ::testing::Test {
protected:
    GameObject& MakeCanvas() {
        GameObject& o = GameObject::Create("Canvas", {.rect = true});
        o.AddComponent<Canvas>();
        o.AddComponent<CanvasScaler>();
        o.AddComponent<GraphicRaycaster>();
        return o;
    }
    GameObject& Panel(const char* name, GameObject& parent, Vector2 pos, Vector2 size) {
        GameObject& o = GameObject::Create(name, {.parent = &parent.transform(), .rect = true});
        RectOf(o).sizeDelta = size;
        RectOf(o).SetAnchoredPosition(pos);
        o.AddComponent<ui::Image>();
        return o;
    }
    Runtime rt;
};

TEST_F(VisualTest, ImageUIShowsTheIndexedSpriteAndTakesItsSizeOnlyWhenAsked) {
    SpriteDef wide;
    wide.name = "test_visual_wide";
    wide.pixelSize = {300, 100};
    Sprites::Register(wide);
    // Copied from wide, so the two sprites differ only in name and size.
    SpriteDef tall = wide;
    tall.name = "test_visual_tall";
    tall.pixelSize = {80, 240};
    Sprites::Register(tall);
    for (bool updateImage : {true, false}) {
        SCOPED_TRACE(updateImage);
        GameObject& canvas = MakeCanvas();
        GameObject& icon = Panel("Icon", canvas, {0, 0}, {50, 50});
        auto& images = icon.AddComponent<ImageUI>({.sprs = {"test_visual_wide", "test_visual_tall"}, .updateImage = updateImage});
        images.SetIndex(1);
        auto* image = icon.GetComponent<ui::Image>();
        EXPECT_EQ(image->spriteName(), "test_visual_tall");
        const Vector2 size = RectOf(icon).sizeDelta;
        // The panel starts at 50 by 50 and neither sprite has that size, so any change must come
        // from the sprite. With updateImage off, the sprite is swapped but the layout is left
        // alone.
        if (updateImage) {
            EXPECT_NE(size, Vector2(50, 50));
        } else {
            EXPECT_EQ(size, Vector2(50, 50));
        }
        // An index past the two entries is ignored and the last valid sprite stays.
        images.SetIndex(5);  // outside the list
        EXPECT_EQ(image->spriteName(), "test_visual_tall");
        Destroy(canvas);
        rt.Step();
    }
}

TEST_F(VisualTest, ObjectRendererKeepsOneCopyOfTheTemplateAndNoneForAnEmptyOne) {
    Templates::Register("test_visual_figure", []() -> GameObject& {
        GameObject& root = GameObject::Create("Figure");
        // The child is there to show that the layer reaches below the root of the copy.
        GameObject::Create("Body", {.parent = &root.transform()});
        return root;
    });
    Templates::Register("test_visual_other", []() -> GameObject& { return GameObject::Create("Other"); });
    GameObject& holder = GameObject::Create("Holder", {.layer = 5});
    // A scale other than one on the holder shows that the copy keeps its own local scale of one
    // and takes its size from the parent.
    holder.transform().SetLocalScale({2, 2, 2});
    auto& renderer = holder.AddComponent<ObjectRenderer>();

    renderer.SetTemplate(Templates::Get("test_visual_figure"));
    rt.Step();
    ASSERT_EQ(holder.transform().childCount(), 1);
    GameObject* copy = renderer.copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().localPosition(), Vector3::zero);
    EXPECT_EQ(copy->transform().localScale(), Vector3::one);
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().GetChild(0).gameObject().layer(), 5);

    // Replacing the template must remove the earlier copy; otherwise the holder would have two
    // children after the step.
    renderer.SetTemplate(Templates::Get("test_visual_other"));
    rt.Step();
    ASSERT_EQ(holder.transform().childCount(), 1);
    EXPECT_EQ(holder.transform().GetChild(0).gameObject().name, "Other");

    renderer.SetTemplate({});
    rt.Step();
    EXPECT_EQ(holder.transform().childCount(), 0);
    EXPECT_EQ(renderer.copy(), nullptr);
}

TEST_F(VisualTest, AKeyPressesItsButtonOnlyWhereAFingerCould) {
    struct Case {
        const char* name;
        bool covered;
        bool interactable;
        int clicks;
    };
    // In the clear case the label lies over the button and the click still counts, because the
    // label is the button's child. The covered case adds a later sibling that spans the button,
    // and the locked case turns the button itself off; both leave the count at 0.
    for (Case c : {Case{"clear", false, true, 1}, Case{"covered", true, true, 0}, Case{"locked", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = MakeCanvas();
        GameObject& buttonObj = Panel("Button", canvas, {0, 0}, {200, 100});
        auto& button = buttonObj.AddComponent<Button>();
        button.interactable = c.interactable;
        Panel("Label", buttonObj, {0, 0}, {100, 50});  // a part of the button on top of it
        if (c.covered) Panel("Board", canvas, {0, 0}, {1080, 1920});
        buttonObj.AddComponent<ButtonKeyBoard>({.keyCode = Key::Space});
        int clicks = 0;
        button.onClick.AddListener([&clicks] { ++clicks; });
        // One frame passes before the key goes down, and press and release then get a frame of
        // their own.
        rt.Step();
        rt.input().InjectKeyDown(Key::Space);
        rt.Step();
        rt.input().InjectKeyUp(Key::Space);
        rt.Step();
        EXPECT_EQ(clicks, c.clicks);
        Destroy(canvas);
        rt.Step();
    }
}

TEST_F(VisualTest, AShockWaveRunsItsCurvesOverOneSecondAndAtSpeedZeroNeverEnds) {
    for (float speed : {1.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        // Created inactive so that speed and curves are in place before the wave is first enabled.
        // The amplitude is checked right after activation, before a frame has run.
        GameObject& obj = GameObject::Create("Wave", {.active = false});
        obj.AddComponent<SpriteRenderer>();
        auto& wave = obj.AddComponent<ShockWave_WorldSpace>();
        wave.speed = speed;
        wave.radiusOverTime = AnimationCurve::Linear(0, 0, 1, 4);
        wave.amplitudeOverTime = AnimationCurve::Constant(0, 1, 0.5f);
        obj.SetActive(true);
        EXPECT_EQ(wave.mat->GetFloat("_Amplitude"), 0.5f);
        int completed = 0;
        wave.OnAnimationComplete = [&completed, &wave](ShockWave_WorldSpace& w) {
            ++completed;
            EXPECT_EQ(&w, &wave);
        };
        rt.Step(30);
        if (speed > 0) {
            // 30 frames are about half a second, and the line from 0 to 4 is at 2 there. The
            // tolerance of 0.3 allows for roughly four frames of drift.
            EXPECT_NEAR(wave.radius(), 2.0f, 0.3f);
            EXPECT_EQ(obj.GetComponent<SpriteRenderer>()->sharedMaterial().GetFloat("_Radius"), wave.radius());
        }
        rt.Step(40);
        // 70 frames in all pass the one second mark once. At speed 0 the time stands still, so the
        // end is not reached.
        EXPECT_EQ(completed, speed > 0 ? 1 : 0);
        // With a listener attached the wave stays active and its time starts over, since 70 frames
        // without a restart would give about 1.17.
        EXPECT_LT(wave.t, 1.0f);
        // Nobody listening: the wave hides itself at the end.
        wave.OnAnimationComplete = nullptr;
        // The second run began near frame 60 and ends near frame 120, inside these 70 frames. At
        // speed 0 the object is still active.
        rt.Step(70);
        EXPECT_EQ(obj.activeSelf(), speed == 0.0f);
        Destroy(obj);
        rt.Step();
    }
}

TEST_F(VisualTest, TwoShockWavesNeverShareTheirMaterial) {
    ShockWave_WorldSpace* waves[2];
    // A reference to the array slot, so the assignment below fills waves and not a copy of the
    // pointer.
    for (auto*& w : waves) {
        GameObject& obj = GameObject::Create("Wave");
        obj.AddComponent<SpriteRenderer>();
        w = &obj.AddComponent<ShockWave_WorldSpace>();
    }
    waves[0]->SetRadius(1.0f);
    // Set last on purpose: with a shared material the first wave would now read 3 instead of 1.
    waves[1]->SetRadius(3.0f);
    EXPECT_NE(waves[0]->mat, waves[1]->mat);
    EXPECT_EQ(waves[0]->mat->GetFloat("_Radius"), 1.0f);
}

TEST_F(VisualTest, TheShineSweepsAfterItsRealTimePauseEvenWhenTheGameIsPaused) {
    GameObject& canvas = MakeCanvas();
    GameObject& icon = Panel("Icon", canvas, {0, 0}, {50, 50});
    auto* image = icon.GetComponent<ui::Image>();
    // A fixed shine makes the frame count exact. The one second pause takes about 60 frames and
    // the sweep 25, so the 120 frames hold one whole sweep and end inside the next pause.
    icon.AddComponent<Shiny>({.randomShine = false, .speedLight = 1.0f, .timeRepeat = 1.0f});
    Time::SetTimeScale(0.0f);
    std::vector<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
        rt.Step();
        seen.push_back(image->material().GetFloat("_ShineLocation"));
    }
    // The time scale is set through a static, so it is put back before the checks.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(seen[30], 0.0f);
    // The sweep: 25 frames of 0.04 each, then back to 0.
    float peak = 0;
    int moving = 0;
    for (float v : seen) {
        peak = std::max(peak, v);
        moving += v > 0 ? 1 : 0;
    }
    EXPECT_NEAR(peak, 0.96f, 1e-4f);
    // 24 steps of 0.04 give the peak of 0.96. The 25th would reach 1 and shows as 0 again, so it
    // is not counted as moving.
    EXPECT_EQ(moving, 24);
    EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(VisualTest, AnimationEventsReachTheCatchersListenersInOrderAndOffHides) {
    GameObject& obj = GameObject::Create("Boss");
    auto& catcher = obj.AddComponent<AnimatorEventCatcher>();
    std::vector<std::string> heard;
    catcher.Event.AddListener([&heard](std::string_view name) { heard.push_back("first " + std::string(name)); });
    // The id is kept because a lambda cannot be compared; it is what RemoveListener needs to take
    // out this listener and leave the first.
    ListenerId second = catcher.Event.AddListener([&heard](std::string_view name) { heard.push_back("second " + std::string(name)); });
    catcher.FireEvent("attack");
    catcher.Event.RemoveListener(second);
    catcher.FireEvent("return");
    EXPECT_EQ(heard, (std::vector<std::string>{"first attack", "second attack", "first return"}));
    catcher.Off();
    EXPECT_FALSE(obj.activeSelf());
}

}  // namespace
