/*
 * Checks what the renderers draw, in which order and with which pixels. Most tests place objects
 * through the fixture, step the runtime once, then look at the camera's draw list, at isVisible()
 * or at a frame painted in software. Two tests paint the same scene with an optimisation switched
 * off and on and want identical bytes. Sprites, sorting layers and the optimisation switches are
 * static state shared by all tests in the process, so layers and switches are put back after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/audio/AudioClips.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ScreenFlash.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;
using namespace enginetest;

namespace {

class RendererTest : public ::testing::Test, public RenderFixture {
protected:
    // Layers are listed from back to front: Background draws first and UI last.
    RendererTest() {
        Sprites::Register(SpriteDef{.name = "test_box", .shape = SpriteShape::Rect, .pixelSize = {100, 100}});
        SortingLayers::SetNames({"Background", "Default", "UI"});
    }
    // The layer names are static and would outlast this fixture, so the list is cut back to
    // Default for whatever test runs next.
    ~RendererTest() override { SortingLayers::SetNames({"Default"}); }

    // def is taken by value because its sprite is overwritten here; a sprite name passed in by the
    // caller has no effect.
    SpriteRenderer& Box(const char* name, const Vector3& p, SpriteRenderer::Def def = {}) {
        def.sprite = "test_box";
        return Make<SpriteRenderer>(name, p, def);
    }
};

TEST_F(RendererTest, OnlyWhatLiesWithinTheClipPlanesAndCullingMaskIsDrawn) {
    SpriteRenderer& near = Box("near", {0, 0, 0});
    // The camera stands at z = -10, so this box is 1010 units in front of it and beyond the far
    // plane. The move to z = 989 further down brings it to 999, just inside.
    SpriteRenderer& far = Box("far", {0, 0, 1000});
    // 0.2 units behind the camera.
    SpriteRenderer& behind = Box("behind", {0, 0, -10.2f});
    SpriteRenderer& masked = Box("masked", {0, 0, 0});
    masked.gameObject().SetLayer(5);
    // Clears bit 5 alone, so objects on other layers, near among them, still pass the mask.
    camera().cullingMask = ~(1u << 5);
    SpriteRenderer& off = Box("off", {0, 0, 0});
    off.gameObject().SetActive(false);
    rt().Step();
    // Comparing the whole list also proves that the masked and the inactive box were left out,
    // which are not asked about one by one below.
    EXPECT_EQ(drawn(), (std::vector<Renderer*>{&near}));
    EXPECT_TRUE(near.isVisible());
    EXPECT_FALSE(far.isVisible());
    EXPECT_FALSE(behind.isVisible());

    far.transform().SetPosition({0, 0, 989});  // 999 in front of the camera
    rt().Step();
    EXPECT_TRUE(far.isVisible());
}

TEST_F(RendererTest, DrawOrderIsLayerThenOrderThenDistanceThenHierarchy) {
    SpriteRenderer& ui = Box("ui", {0, 0, 5}, {.sortingLayer = "UI"});
    // This box is nearest to the camera and has the highest order, yet it must come first in the
    // list: the layer outweighs both other keys.
    SpriteRenderer& back = Box("back", {0, 0, -5}, {.sortingLayer = "Background", .sortingOrder = 50});
    // At the default layer an order of 2 beats distance, so this box follows the order 0 boxes
    // although it is farther away than any of them.
    SpriteRenderer& high = Box("high", {0, 0, 5}, {.sortingOrder = 2});
    SpriteRenderer& farther = Box("farther", {0, 0, 3});
    SpriteRenderer& nearer = Box("nearer", {0, 0, 1});
    // Same keys: hierarchy order, so a later sibling draws on top even when made first.
    auto& parent = GameObject::Create("parent");
    SpriteRenderer& second = Box("second", {0, 0, 0});
    SpriteRenderer& first = Box("first", {0, 0, 0});
    // Being parented before second makes this the earlier sibling, and so the one drawn
    // underneath, although it was created later.
    first.transform().SetParent(&parent.transform());
    second.transform().SetParent(&parent.transform());
    rt().Step();
    EXPECT_EQ(drawn(), (std::vector<Renderer*>{&back, &farther, &nearer, &first, &second, &high, &ui}));
}

// Three levels of material state are told apart here: a shared material seen by every renderer
// that holds it, a copy that material() makes for one renderer, and a property block laid over the
// result for one renderer.
TEST_F(RendererTest, MaterialCopiesSharedMaterialsAndPropertyBlocks) {
    auto grey = Material::Create("Sprite/Grey");
    SpriteRenderer& a = Box("a", {0, 0, 0});
    SpriteRenderer& b = Box("b", {1, 0, 0});
    a.SetSharedMaterial(grey);
    b.SetSharedMaterial(grey);

    // Written through the shared handle, so both renderers see 0.25 without being told.
    grey->SetFloat("_EffectAmount", 0.25f);
    EXPECT_EQ(a.sharedMaterial().GetFloat("_EffectAmount"), 0.25f);
    EXPECT_EQ(b.sharedMaterial().GetFloat("_EffectAmount"), 0.25f);

    // The first material() call splits a from grey, so the 1.0 lands in a's own copy. b and grey
    // keep 0.25.
    a.material().SetFloat("_EffectAmount", 1.0f);
    EXPECT_EQ(a.material().GetFloat("_EffectAmount"), 1.0f);
    EXPECT_EQ(b.material().GetFloat("_EffectAmount"), 0.25f);
    EXPECT_EQ(grey->GetFloat("_EffectAmount"), 0.25f);
    EXPECT_NE(&a.material(), &b.material());
    // Later calls must hand back the same copy; a new one each time would lose what was set on the
    // last.
    EXPECT_EQ(&a.material(), &a.material());

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red);
    b.SetPropertyBlock(block);
    EXPECT_EQ(b.shading().ColorValue("_Color"), Color::red);
    EXPECT_EQ(a.shading().ColorValue("_Color"), Color::white);
    // An empty block removes the override, and _Color falls back to the material's white, which
    // the block never changed.
    b.SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_EQ(b.shading().ColorValue("_Color"), Color::white);

    LogCapture log;
    // An unknown name falls back to the default shader. The second lookup of the same name adds no
    // warning, hence a count of 1.
    EXPECT_EQ(&Shader::Find("Nope/Shader")->name(), &Shader::Default().name());
    Shader::Find("Nope/Shader");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RendererTest, ContentSpritesAndClipsLoadByName) {
    // Capturing starts before the first lookup, so a warning for a missing sprite or clip would be
    // counted at the end.
    LogCapture log;
    auto& hero = Make<SpriteRenderer>("hero", {0, 0, 0}, {.sprite = "hero"});
    ASSERT_TRUE(hero.sprite());
    EXPECT_FALSE(hero.sprite()->isPlaceholder());
    EXPECT_EQ(hero.sprite()->shape(), SpriteShape::Circle);
    ASSERT_TRUE(AudioClips::Get("gold"));
    EXPECT_FLOAT_EQ(AudioClips::Get("gold")->length, 0.4f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(RendererTest, UnknownSpriteLogsOnceAndDrawsALabelledBox) {
    // The warning comes once per missing name: both renderers share one placeholder sprite, and
    // drawing it later adds no second message.
    LogCapture log;
    auto& a = Make<SpriteRenderer>("a", {0, 0, 0}, {.sprite = "no_such_sprite_a1"});
    auto& b = Make<SpriteRenderer>("b", {1, 0, 0}, {.sprite = "no_such_sprite_a1"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no_such_sprite_a1"));
    ASSERT_TRUE(a.sprite());
    EXPECT_TRUE(a.sprite()->isPlaceholder());
    EXPECT_EQ(a.sprite(), b.sprite());
    rt().Step();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The software frame is what a failed scene test leaves behind, so it must show what the camera sees.
TEST_F(RendererTest, SoftwareFrameShowsSpritesMirroringAndTheFlash) {
    camera().backgroundColor = Color::black;
    // 40 pixels a unit on a 200 x 400 screen; screen centre (100, 200) is world (0, 0).
    Sprites::Register(SpriteDef{.name = "test_wedge", .shape = SpriteShape::Triangle, .pixelSize = {200, 100},
                                .pivot = {0, 0.5f}, .fill = Color::green});
    // Its pivot is the middle of its left edge, so the wedge lies wholly to the right of x = 0.
    // World y = 2 is pixel row 200 + 2 * 40 = 280, counted upwards.
    SpriteRenderer& wedge = Make<SpriteRenderer>("wedge", {0, 2, 0}, {.sprite = "test_wedge"});
    Box("red", {0, -2, 0}, {.color = Color::red});
    rt().Step();

    auto pixel = [&](const Image& img, int x, int y) {
        // Image rows run from the top down while the tests count y from the bottom, so the row is
        // turned over: y = 0 reads row height - 1.
        const uint8_t* p = img.pixel(x, img.height - 1 - y);
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    };
    Image frame = render().RenderFrameImage();
    EXPECT_EQ(pixel(frame, 100, 120), Color::red);
    // The two probes stand 30 pixels, or 0.75 units, to either side of the pivot at x = 100, so
    // only one of them can hit the wedge.
    EXPECT_EQ(pixel(frame, 130, 280), Color::green);  // the wedge reaches right of its pivot
    EXPECT_EQ(pixel(frame, 70, 280), Color::black);

    // A half turn about y mirrors the sprite through its pivot and shows its back, which must
    // still be drawn. The next frame picks up the turn without a step.
    wedge.transform().SetRotation(Quaternion::Euler(0, 180, 0));
    frame = render().RenderFrameImage();
    EXPECT_EQ(pixel(frame, 70, 280), Color::green);
    EXPECT_EQ(pixel(frame, 130, 280), Color::black);

    // It stands 510 units from the camera, far behind the sprites, but the UI layer draws it over
    // them. The probe at (10, 10) is a corner that no sprite reaches, so white there shows that
    // the flash fills the view.
    auto& flash = Make<ScreenFlash>("flash", {0, 0, 500}, {.color = Color(1, 1, 1, 1), .sortingLayer = "UI"});
    rt().Step();
    EXPECT_TRUE(flash.isVisible());
    frame = render().RenderFrameImage();
    EXPECT_EQ(pixel(frame, 10, 10), Color::white);
}

// Shapes wholly outside the viewport are skipped before they are built; any that reach into it,
// by their outline's mitred joins, a polygon point past the box, a flip or a turn, must still
// leave every pixel as drawing them all does.
TEST_F(RendererTest, ViewportCullLeavesTheFrameAsDrawingEverything) {
    camera().backgroundColor = Color::black;
    const SpriteShape shapes[] = {SpriteShape::Rect,    SpriteShape::RoundedRect, SpriteShape::Circle,
                                  SpriteShape::Ring,    SpriteShape::Polygon,     SpriteShape::Star,
                                  SpriteShape::Triangle, SpriteShape::Diamond,    SpriteShape::Bar};
    int n = 0;
    for (SpriteShape shape : shapes) {
        const std::string name = "cull_" + std::to_string(n);
        // The point at x = -90 lies far outside the 60 x 40 box, and the wide outline on a
        // three-pointed shape makes long joins. Bounds taken from pixelSize alone would cull
        // shapes that still show.
        Sprites::Register(SpriteDef{.name = name, .shape = shape, .pixelSize = {60, 40}, .pivot = {0.2f, 0.7f},
                                    .fill = Color(0.2f, 0.8f, 0.4f), .outline = Color::red, .outlineWidth = 12,
                                    .cornerRadius = 8, .inner = 0.2f, .points = 3,
                                    .polygon = {{-90, -10}, {40, -30}, {10, 70}}});
        // Along every edge of the 10 x 5 view, from just inside to just past it.
        for (int k = 0; k < 8; ++k) {
            // Runs from -2.4 to 1.8 in steps of 0.6 along the top and bottom edges; the side edges
            // are twice as long, so they use double the value, -4.8 to 3.6.
            const float along = -2.4f + 0.6f * static_cast<float>(k);
            // Cycles through 0, 0.25, 0.5 and 0.75 units past the edge, so some shapes straddle it
            // and others may miss the view.
            const float out = 0.25f * static_cast<float>(k % 4);
            const Vector3 spots[] = {{-2.5f - out, along * 2.0f, 0}, {2.5f + out, along * 2.0f, 0},
                                     {along, -5.0f - out, 0}, {along, 5.0f + out, 0}};
            for (const Vector3& at : spots) {
                // Odd k flips x and multiples of 3 flip y, so k = 0 to 3 already covers all four
                // combinations.
                SpriteRenderer& r = Make<SpriteRenderer>("s", at, {.sprite = name, .flipX = k % 2 == 1, .flipY = k % 3 == 0});
                // Adding n turns each shape kind by a different angle at the same spot.
                r.transform().SetRotation(Quaternion::Euler(0, 0, 37.0f * static_cast<float>(k + n)));
            }
        }
        ++n;
    }
    rt().Step();
    // The switch is static, so it goes back to true before any assertion can leave the test early.
    Renderer::cullOutsideView = false;
    const Image all = render().RenderFrameImage();
    Renderer::cullOutsideView = true;
    const Image culled = render().RenderFrameImage();
    ASSERT_EQ(all.width, culled.width);
    ASSERT_EQ(all.height, culled.height);
    EXPECT_TRUE(all.rgba == culled.rgba);
    // Guards against two equal but empty frames: a plain black background holds only the bytes 0
    // and 255, so a value between them proves that something was drawn.
    EXPECT_TRUE(std::any_of(all.rgba.begin(), all.rgba.end(), [](uint8_t v) { return v > 0 && v < 255; }));
}

// A renderer keeps the shapes it built and only moves them while nothing they depend on changes;
// after each change below the kept shapes must give exactly the frame a fresh build gives.
TEST_F(RendererTest, KeptShapesDrawAsAFreshBuildAfterEveryChange) {
    camera().backgroundColor = Color::black;
    const SpriteShape shapes[] = {SpriteShape::Rect, SpriteShape::RoundedRect, SpriteShape::Circle,
                                  SpriteShape::Ring, SpriteShape::Polygon,     SpriteShape::Star,
                                  SpriteShape::Triangle, SpriteShape::Diamond, SpriteShape::Bar};
    // Everything but the outline width is fixed by name and shape, so registering again with
    // another width changes the geometry and leaves the colours alone.
    auto defOf = [](const std::string& name, SpriteShape shape, float outlineWidth) {
        return SpriteDef{.name = name, .shape = shape, .pixelSize = {60, 40}, .pivot = {0.2f, 0.7f},
                         .fill = Color(0.2f, 0.8f, 0.4f, 0.8f), .outline = Color(1, 0, 0, 0.7f),
                         .outlineWidth = outlineWidth, .cornerRadius = 8,
                         .inner = 0.3f, .points = 4, .polygon = {{-20, -10}, {40, -15}, {10, 25}}};
    };
    std::vector<SpriteRenderer*> all;
    for (size_t i = 0; i < std::size(shapes); ++i) {
        const std::string name = "kept_" + std::to_string(i);
        Sprites::Register(defOf(name, shapes[i], 9));
        // Lays the shapes out in rows of four; i = 5, for example, goes to column 1, row 1, at
        // (-0.6, -1.5).
        const Vector3 at(-1.8f + 1.2f * static_cast<float>(i % 4), -3.0f + 1.5f * static_cast<float>(i / 4), 0);
        all.push_back(&Make<SpriteRenderer>("s", at, {.sprite = name}));
    }
    // Bar is last in shapes, so the last renderer is the one whose fill the property block
    // changes.
    auto& bar = *all.back();
    // Paints one frame with the cache off, which gives the reference picture, and switches it on
    // again for the next kept frame.
    auto fresh = [&] {
        SpriteShapeCache::enabled = false;
        Image frame = render().RenderFrameImage();
        SpriteShapeCache::enabled = true;
        return frame;
    };
    Image before = render().RenderFrameImage();  // every renderer keeps what it built here
    ASSERT_TRUE(before.rgba == fresh().rgba);

    MaterialPropertyBlock half;
    half.SetFloat("_Fill", 0.4f);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up: each is applied on top of those before it, and the scene is never
    // reset.
    const Change changes[] = {
        {"moved and turned", [&] {
             for (SpriteRenderer* r : all) {
                 r->transform().SetPosition(r->transform().position() + Vector3(0.37f, 0.21f, 0));
                 r->transform().SetRotation(Quaternion::Euler(0, 0, 23.0f));
             }
         }},
        {"recoloured", [&] { for (SpriteRenderer* r : all) r->color = Color(1, 0.5f, 0.9f, 0.9f); }},
        {"flipped", [&] { for (SpriteRenderer* r : all) r->flipX = true; }},
        {"sliced to a new size", [&] {
             for (SpriteRenderer* r : all) r->drawMode = SpriteDrawMode::Sliced, r->size = Vector2(0.9f, 0.3f);
         }},
        {"the bar's fill from a property block", [&] { bar.SetPropertyBlock(half); }},
        {"zoomed in, so curves divide finer", [&] { camera().SetOrthographicSize(3.5f); }},
        {"a sprite registered again under its name, with the same colours", [&] {
             for (size_t i = 0; i < std::size(shapes); ++i) {
                 Sprites::Register(defOf("kept_" + std::to_string(i), shapes[i], 3));
             }
         }},
        {"another sprite", [&] { for (SpriteRenderer* r : all) r->SetSprite("kept_2"); }},
    };
    for (const Change& change : changes) {
        change.apply();
        const Image kept = render().RenderFrameImage();
        // Without this check a change that has no visible effect would pass the comparison below
        // while proving nothing about stale shapes.
        EXPECT_FALSE(kept.rgba == before.rgba) << change.what << ": the change shows";
        EXPECT_TRUE(kept.rgba == fresh().rgba) << change.what;
        // The next change is measured against this frame, not against the first one.
        before = kept;
    }
}

TEST_F(RendererTest, TrailKeepsPointsForItsTimeAndClears) {
    auto& trail = Make<TrailRenderer>("trail", {0, 0, 0}, {.time = 0.5f, .minVertexDistance = 0.1f});
    for (int i = 0; i < 20; ++i) {
        // Each step moves 0.2 units, more than minVertexDistance, so each adds a point. A count of
        // 20 also needs the first point to be younger than 0.5 seconds when the loop ends.
        trail.transform().SetPosition({i * 0.2f, 0, 0});
        rt().Step();
    }
    EXPECT_EQ(trail.positionCount(), 20);
    for (int i = 0; i < 40; ++i) rt().Step();  // standing still: the old points expire
    // One point is allowed to remain, since the trail may still hold its current position.
    EXPECT_LE(trail.positionCount(), 1);
    // Moves on before clearing, so that Clear can have a fresh point to remove.
    trail.transform().SetPosition({0, 3, 0});
    rt().Step();
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(RendererTest, LinePositionsOutsideTheCountAreIgnored) {
    auto& line = Make<LineRenderer>("line", {0, 0, 0}, {.positions = {{0, 0, 0}, {1, 1, 0}}});
    LogCapture log;
    // With two positions the valid indices are 0 and 1. Both bad calls leave the line as it was,
    // and together they log a single warning.
    line.SetPosition(2, {5, 5, 0});
    line.SetPosition(-1, {5, 5, 0});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // Growing the count makes index 2 valid, so the same call that was ignored above now takes
    // effect.
    line.SetPositionCount(3);
    line.SetPosition(2, {5, 5, 0});
    EXPECT_EQ(line.GetPosition(2), Vector3(5, 5, 0));
}

}  // namespace
