/*
 * Renders UI into a software target and compares single pixels, covering fill, masks, sibling
 * order, group alpha, nested canvases and materials on the way from component to screen. The
 * fixture sets up a small screen, one camera that sees only the UI layer, and a scaled canvas.
 * Tests add coloured blocks in canvas units, step a frame, and then probe points that are given in
 * the same units.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace {

using namespace engine;

// The canvas and every block are put on this layer, and the camera's culling mask admits no other,
// so an object created on a different one would not be drawn.
constexpr int kUi = 5;

// A 216 x 384 screen: one canvas unit is a fifth of a pixel, canvas (0, 0) at pixel (108, 192).
class UiDrawTest : public ::testing::Test {
public:
    UiDrawTest() {
        rt.SetScreenSize({216, 384});
        GameObject& cam = GameObject::Create("UICamera", {.layer = kUi});
        cam.transform().SetPosition({0, 0, -10});
        // A width of 5.4 world units matches a canvas 1080 units wide at a hundredth each; over
        // 216 pixels that makes 0.2 pixels per unit.
        cam.AddComponent<Camera>({.id = "ui", .fitWidth = 5.4f, .cullingMask = 1u << kUi, .backgroundColor = Color::black});
        canvas = &GameObject::Create("Canvas", {.layer = kUi, .rect = true});
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    ui::Image& Block(const char* name, GameObject& parent, Vector2 pos, Vector2 size, Color c) {
        GameObject& o = GameObject::Create(name, {.parent = &parent.transform(), .layer = kUi, .rect = true});
        // This local hides the fixture's runtime of the same name inside the function.
        auto& rt = static_cast<RectTransform&>(o.transform());
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(pos);
        return o.AddComponent<ui::Image>({.color = c});
    }
    // Draws a whole new frame on each call, so a change made between two probes can show up in the
    // second. The point (250, 700), for example, becomes pixel (158, 332).
    Color At(Vector2 canvasPoint) {
        SoftwareTarget target(216, 384);
        target.Clear(Color::black);
        RenderSystem::Get().DrawFrame(target);
        return target.PixelAt(static_cast<int>(108 + canvasPoint.x * 0.2f), static_cast<int>(192 + canvasPoint.y * 0.2f));
    }
    // Alpha is not compared, and 0.02 leaves room for the rounding of colour channels.
    static void ExpectColor(Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 0.02f) << what;
        EXPECT_NEAR(got.g, want.g, 0.02f) << what;
        EXPECT_NEAR(got.b, want.b, 0.02f) << what;
    }

    Runtime rt;
    GameObject* canvas = nullptr;
};

TEST_F(UiDrawTest, FillMaskOrderAndGroupAlphaShowOnScreen) {
    ui::Image& bar = Block("Bar", *canvas, {0, 700}, {1000, 200}, Color::red);
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0.5f);

    GameObject& viewport = Block("Viewport", *canvas, {0, 300}, {400, 200}, Color::clear).gameObject();
    // The viewport itself is transparent, so only the row can show here. The row reaches 500 to
    // each side and the mask cuts it at 200, which puts the probe at 350 on the row but outside
    // the mask.
    viewport.AddComponent<RectMask2D>();
    Block("Row", viewport, {0, 0}, {1000, 100}, Color::green);

    GameObject& back = Block("Back", *canvas, {0, -300}, {800, 300}, Color::blue).gameObject();
    ui::Image& raised = Block("Raised", back, {0, 0}, {200, 200}, Color::yellow);
    Block("Front", back, {0, 0}, {400, 100}, Color::white);

    ui::Image& faded = Block("Faded", *canvas, {0, -700}, {400, 200}, Color::white);
    // The white block would stand out against the black background, so black at its centre proves
    // that the group's alpha reaches the image.
    faded.gameObject().AddComponent<CanvasGroup>({.alpha = 0.0f});
    rt.Step();

    ExpectColor(At({-250, 700}), Color::red, "filled half");
    ExpectColor(At({250, 700}), Color::black, "unfilled half");
    ExpectColor(At({0, 300}), Color::green, "row inside its mask");
    ExpectColor(At({350, 300}), Color::black, "row outside its mask");
    ExpectColor(At({0, -300}), Color::white, "later sibling on top");
    ExpectColor(At({0, -700}), Color::black, "group alpha 0");

    // Raised is the earlier sibling and was covered by Front at this point. Its own sorting order
    // now puts it on top, and no further step is needed before the probe.
    raised.gameObject().AddComponent<Canvas>({.sortingOrder = 3, .overrideSorting = true});
    ExpectColor(At({0, -300}), Color::yellow, "raised above its canvas");
}

TEST_F(UiDrawTest, AnImagesOwnMaterialGreysOnlyThatImage) {
    auto grey = Material::Create("Sprite/Grey");
    ui::Image& locked = Block("Locked", *canvas, {-300, 0}, {300, 300}, Color::red);
    ui::Image& open = Block("Open", *canvas, {300, 0}, {300, 300}, Color::red);
    locked.SetSharedMaterial(grey);
    open.SetSharedMaterial(grey);
    // material() gives this image a copy of its own, so it has to come after the shared material
    // is set. Writing through it leaves the shared one, and the other image using it, unchanged.
    locked.material().SetFloat("_EffectAmount", 1.0f);
    rt.Step();
    EXPECT_EQ(grey->GetFloat("_EffectAmount"), 0.0f);
    // Pure red turns into a grey of 0.299, the usual weight of red in luminance.
    ExpectColor(At({-300, 0}), Color(0.299f, 0.299f, 0.299f), "greyed copy");
    ExpectColor(At({300, 0}), Color::red, "sharer untouched");
}

}  // namespace
