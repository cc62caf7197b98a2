/*
 * Builds a board that tries out the interface controls, and keeps its read-outs current through
 * one controller on the canvas. BuildUiShowcase creates the controller early, stores labels and
 * controls in it as they are made, and lets the button listeners capture it. Clicks rewrite the
 * taps label at once; the volume and scroll texts and the two fill animations are refreshed by
 * polling in Update. Sections are placed by hand at growing distances from the top, so making one
 * taller means moving those below it.
 */
#include "content/scenes/UiShowcase.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace content {
namespace {

using kit::kUiLayer;

// The first two, the green and the blue repeat values the kit also defines; changing one set
// leaves the other as it is.
const Color kBackground = Color::FromRgba32(0x1b2233ff);
const Color kPanel = Color::FromRgba32(0x2b3a55ff);
const Color kRow = Color::FromRgba32(0x34466aff);
const Color kGreen = Color::FromRgba32(0x3faf5aff);
const Color kBlue = Color::FromRgba32(0x3d7bd9ff);
const Color kField = Color::FromRgba32(0xe8ecf2ff);

// White shapes to tint: the library's own panels and buttons carry their colours.
void RegisterShowcaseSprites() {
    // The check lets the scene be built again without registering the sprite twice.
    if (!Sprites::Find("ui_rounded")) {
        SpriteDef d;
        d.name = "ui_rounded";
        d.shape = SpriteShape::RoundedRect;
        d.pixelSize = {200, 120};
        d.fill = Color::white;
        d.outline = Color(0, 0, 0, 0.35f);
        d.outlineWidth = 3;
        d.cornerRadius = 20;
        Sprites::Register(d);
    }
}

RectTransform& RectOf(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

GameObject& Node(const char* name, GameObject& parent) {
    return GameObject::Create(name, {.parent = &parent.transform(), .layer = kUiLayer, .rect = true});
}

// Anchored to the parent's top edge: `top` is the gap above, x the offset from the centre.
GameObject& AtTop(const char* name, GameObject& parent, float x, float top, Vector2 size) {
    GameObject& o = Node(name, parent);
    RectTransform& rt = RectOf(o);
    rt.anchorMin = rt.anchorMax = {0.5f, 1.0f};
    rt.pivot = {0.5f, 1.0f};
    rt.sizeDelta = size;
    // y grows upwards, so the gap is negated: a top of 200 becomes -200, measured between the two
    // top edges because pivot and anchor agree.
    rt.SetAnchoredPosition({x, -top});
    return o;
}

// Fills the parent, less a margin.
GameObject& Fill(const char* name, GameObject& parent, float margin = 0.0f) {
    GameObject& o = Node(name, parent);
    RectTransform& rt = RectOf(o);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.SetSizeDelta({-2 * margin, -2 * margin});
    return o;
}

ui::Image& Paint(GameObject& o, const Color& c, const char* sprite = "") {
    return o.AddComponent<ui::Image>({.sprite = sprite, .color = c});
}

Text& Label(GameObject& o, const std::string& text, int size, TextAnchor align = TextAnchor::MiddleCenter,
            const Color& c = Color::white) {
    return o.AddComponent<Text>({.text = text, .fontSize = size, .color = c, .alignment = align});
}

Button& MakeButton(const char* name, GameObject& parent, float x, float top, const std::string& caption,
                   const Color& c) {
    GameObject& o = AtTop(name, parent, x, top, {300, 120});
    Paint(o, c, "ui_rounded");
    Button& b = o.AddComponent<Button>();
    Label(Fill("Label", o), caption, 44).bold = true;
    return b;
}

// The whole 300 by 80 row is the control: its image is clear yet there to take taps, so the
// caption counts as well as the box. The box is the graphic that reacts, and the check mark the
// one that shows the state.
Toggle& MakeToggle(const char* name, GameObject& parent, float x, float top, const char* caption, ToggleGroup& group) {
    GameObject& o = AtTop(name, parent, x, top, {300, 80});
    Paint(o, Color::clear);
    Toggle& t = o.AddComponent<Toggle>();
    GameObject& box = Node("Box", o);
    RectTransform& br = RectOf(box);
    br.anchorMin = br.anchorMax = {0, 0.5f};
    br.pivot = {0, 0.5f};
    br.sizeDelta = {70, 70};
    br.SetAnchoredPosition({0, 0});
    t.targetGraphic = &Paint(box, kField, "ui_rounded");
    GameObject& check = Fill("Checkmark", box, 14);
    t.graphic = &Paint(check, kGreen, "square");
    GameObject& label = Node("Label", o);
    RectTransform& lr = RectOf(label);
    lr.anchorMin = {0, 0};
    lr.anchorMax = {1, 1};
    // Stretched across the row less 90, then moved right by half of that, the caption runs from 90
    // to the right edge. The box ends at 70, which leaves a gap of 20.
    lr.sizeDelta = {-90, 0};
    lr.SetAnchoredPosition({45, 0});
    Label(label, caption, 40, TextAnchor::MiddleLeft);
    t.SetGroup(&group);
    return t;
}

// Keeps the read-outs in step with the controls, and animates the cooldown.
class ShowcaseController : public Behaviour {
public:
    // Filled in by the builder. Update and the listeners test the references they use, so one that
    // is unset is skipped.
    Ref<Text> tapsLabel, volumeLabel, nameLabel, scrollLabel;
    Ref<Slider> volume;
    Ref<ScrollRect> scroll;
    Ref<ui::Image> cooldown, bar;
    int taps = 0;

    void Update() override {
        // Unscaled time keeps the two fills moving while the game's time scale is zero.
        float t = Time::unscaledTime();
        // One sweep takes 3 s and then starts again from empty: at 4.5 s it stands at one half.
        if (ui::Image* c = cooldown.Get()) c->SetFillAmount(Mathf::Repeat(t / 3.0f, 1.0f));
        // Moves between 0.2 and 1, two seconds each way; at 1 s it is 0.6.
        if (ui::Image* b = bar.Get()) b->SetFillAmount(0.2f + 0.8f * Mathf::PingPong(t / 2.0f, 1.0f));
        if (Text* l = volumeLabel.Get(); l && volume) {
            l->SetText("Volume <b>" + std::to_string(static_cast<int>(volume->value())) + "%</b>");
        }
        if (Text* l = scrollLabel.Get(); l && scroll) {
            // Adding one half before the cast rounds to the nearest whole: 0.996 shows as 100, not
            // 99.
            int pct = static_cast<int>(scroll->verticalNormalizedPosition() * 100.0f + 0.5f);
            l->SetText("Quests <size=70%><color=grey>scroll " + std::to_string(pct) + "%</color></size>");
        }
    }
};

void BuildUiShowcase(Scene&) {
    RegisterShowcaseSprites();
    GameObject& camera = GameObject::Create("UICamera", {.layer = kUiLayer});
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>({.id = "ui", .fitWidth = 5.4f, .cullingMask = 1u << kUiLayer, .backgroundColor = kBackground});

    GameObject& canvasObj = GameObject::Create("Canvas", {.layer = kUiLayer, .rect = true});
    canvasObj.AddComponent<Canvas>();
    canvasObj.AddComponent<CanvasScaler>();
    canvasObj.AddComponent<GraphicRaycaster>();
    // Made before the controls so that the listeners can capture it. They hold it by reference,
    // and it lives on the canvas above all the buttons.
    auto& ctl = canvasObj.AddComponent<ShowcaseController>();

    GameObject& board = Fill("BoardShowcase", canvasObj);
    Paint(board, kBackground);

    // Header.
    GameObject& header = AtTop("Header", board, 0, 0, {1080, 170});
    Paint(header, kPanel);
    // Title and coins both fill the header; only their alignment keeps them apart.
    Label(Fill("Title", header, 20), "UI Showcase", 64, TextAnchor::MiddleLeft).bold = true;
    Label(Fill("Coins", header, 30), "<sprite name=icon_gold> <color=yellow>1,250</color>  <sprite name=icon_gem> 38",
          46, TextAnchor::MiddleRight);

    // Rich text.
    GameObject& intro = AtTop("Intro", board, 0, 200, {1000, 150});
    Label(intro,
          "<b>Lv. 12</b> <color=orange>Knight</color> <size=70%>(<i>rare</i>)</size>\n"
          "<color=#66CCFF>Attack</color> +15%   <color=red>HP</color> 420   <sprite name=icon_star> 3",
          44, TextAnchor::UpperLeft);

    // Buttons.
    Button& upgrade = MakeButton("ButtonUpgrade", board, -340, 380, "Upgrade", kGreen);
    Button& locked = MakeButton("ButtonLocked", board, 0, 380, "Locked", kBlue);
    locked.interactable = false;
    Button& tap = MakeButton("ButtonTap", board, 340, 380, "Tap me", kBlue);
    GameObject& taps = AtTop("Taps", board, 0, 510, {1000, 60});
    ctl.tapsLabel = &Label(taps, "Taps: 0", 40);
    // Adds ten and marks the text; the next plain tap writes the line anew and so drops the mark.
    // After 3 taps this shows 13, and a tap then shows 14.
    upgrade.onClick.AddListener(ctl, [&ctl] {
        ctl.taps += 10;
        if (Text* l = ctl.tapsLabel.Get()) l->SetText("Taps: " + std::to_string(ctl.taps) + " <color=#3FAF5A>(upgrade)</color>");
    });
    tap.onClick.AddListener(ctl, [&ctl] {
        ++ctl.taps;
        if (Text* l = ctl.tapsLabel.Get()) l->SetText("Taps: " + std::to_string(ctl.taps));
    });

    // Toggles.
    GameObject& tabs = AtTop("Difficulty", board, 0, 590, {1000, 80});
    auto& group = tabs.AddComponent<ToggleGroup>();
    MakeToggle("ToggleEasy", tabs, -340, 0, "Easy", group);
    MakeToggle("ToggleNormal", tabs, 0, 0, "Normal", group).SetIsOn(true);
    MakeToggle("ToggleHard", tabs, 340, 0, "Hard", group);

    // Slider.
    GameObject& volumeLabel = AtTop("VolumeLabel", board, 0, 700, {1000, 60});
    ctl.volumeLabel = &Label(volumeLabel, "Volume", 40, TextAnchor::MiddleLeft);
    GameObject& sliderObj = AtTop("Volume", board, 0, 780, {1000, 40});
    Paint(sliderObj, kPanel, "ui_rounded");
    auto& slider = sliderObj.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    GameObject& fill = Node("Fill", sliderObj);
    RectOf(fill).anchorMin = {0, 0};
    // 0.7 is where 70 lies between 0 and 100, so fill and handle match the starting value set
    // below.
    RectOf(fill).anchorMax = {0.7f, 1};
    RectOf(fill).SetSizeDelta({0, 0});
    Paint(fill, kGreen, "ui_rounded").raycastTarget = false;
    GameObject& handle = Node("Handle", sliderObj);
    RectOf(handle).anchorMin = {0.7f, 0};
    RectOf(handle).anchorMax = {0.7f, 1};
    // The anchors meet in x, so 70 is the full width; in y, 30 is added to the slider's 40, which
    // makes the handle a 70 by 70 circle.
    RectOf(handle).SetSizeDelta({70, 30});
    Paint(handle, Color::white, "circle");
    slider.fillRect = &RectOf(fill);
    slider.handleRect = &RectOf(handle);
    slider.targetGraphic = handle.GetComponent<ui::Image>();
    // Sets the start without raising a change event; the volume text picks it up in Update anyway.
    slider.SetValueWithoutNotify(70);
    ctl.volume = &slider;

    // Input field.
    GameObject& fieldObj = AtTop("NameField", board, 0, 870, {1000, 110});
    Paint(fieldObj, kField, "ui_rounded");
    auto& field = fieldObj.AddComponent<InputField>();
    field.characterLimit = 16;
    Text& placeholder = Label(Fill("Placeholder", fieldObj, 24), "Enter your name...", 42, TextAnchor::MiddleLeft,
                              Color(0.45f, 0.5f, 0.58f));
    placeholder.italic = true;
    field.placeholder = &placeholder;
    field.textComponent = &Label(Fill("Text", fieldObj, 24), "", 42, TextAnchor::MiddleLeft, Color(0.1f, 0.12f, 0.18f));

    // Filled and greyed images.
    GameObject& icons = AtTop("Icons", board, 0, 1010, {1000, 150});
    GameObject& cd = AtTop("Cooldown", icons, -420, 0, {150, 150});
    Paint(cd, Color(1, 1, 1, 0.15f), "circle");
    ui::Image& cdFill = Paint(Fill("Sweep", cd), Color(0.3f, 0.8f, 1.0f, 0.85f), "circle");
    // Only a filled image obeys the fill amount that Update sets; the faint disc behind shows the
    // full shape.
    cdFill.type = ImageType::Filled;
    cdFill.fillMethod = FillMethod::Radial360;
    cdFill.fillOrigin = 2;
    ctl.cooldown = &cdFill;
    GameObject& barBack = AtTop("Bar", icons, -60, 50, {420, 50});
    Paint(barBack, kPanel, "ui_rounded");
    ui::Image& barFill = Paint(Fill("Fill", barBack, 6), kGreen, "ui_rounded");
    barFill.type = ImageType::Filled;
    barFill.fillMethod = FillMethod::Horizontal;
    ctl.bar = &barFill;
    Paint(AtTop("Chest", icons, 250, 0, {150, 150}), Color::white, "chest");
    ui::Image& grey = Paint(AtTop("ChestLocked", icons, 420, 0, {150, 150}), Color::white, "chest");
    // The material goes on this image alone, so the chest beside it keeps its colours. It has to
    // be in place before the amount is set through it.
    grey.SetSharedMaterial(Material::Create("Sprite/Grey"));
    grey.material().SetFloat("_EffectAmount", 1.0f);

    // The quest list.
    GameObject& listTitle = AtTop("ListTitle", board, 0, 1190, {1000, 60});
    ctl.scrollLabel = &Label(listTitle, "Quests", 44, TextAnchor::MiddleLeft);
    GameObject& view = AtTop("QuestList", board, 0, 1260, {1000, 620});
    Paint(view, kPanel, "ui_rounded");
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.scrollSensitivity = 60.0f;
    ctl.scroll = &scroll;
    GameObject& content = AtTop("Content", view, 0, 0, {1000, 0});
    RectOf(content).anchorMin = {0, 1};
    // Replaces the fixed width from AtTop with the view's own. The pivot stays at the top, so the
    // list grows downwards as the fitter sets its height.
    RectOf(content).anchorMax = {1, 1};
    RectOf(content).SetSizeDelta({0, 0});
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.padding = {14, 14, 14, 14};
    rows.spacing = 12;
    rows.childControlWidth = rows.childForceExpandWidth = true;
    // Twenty rows of 110, nineteen gaps of 12 and 28 of padding come to 2456, against a view of
    // 620, so there is something to scroll.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &RectOf(content);
    for (int i = 1; i <= 20; ++i) {
        std::string name = "Quest" + std::to_string(i);
        GameObject& row = Node(name.c_str(), content);
        RectOf(row).sizeDelta = {972, 110};
        Paint(row, kRow, "ui_rounded");
        GameObject& text = Fill("Label", row, 0);
        // In a row 972 wide the label gets 712, from 20 to 732; the button starts at 776, so they
        // don't overlap.
        RectOf(text).SetSizeDelta({-260, 0});
        RectOf(text).SetAnchoredPosition({-110, 0});
        Label(text, "Quest #" + std::to_string(i) + "   <color=yellow>+" + std::to_string(i * 10) +
                        "</color> <sprite name=icon_gem>",
              40, TextAnchor::MiddleLeft);
        GameObject& go = Node("ButtonGo", row);
        RectOf(go).anchorMin = RectOf(go).anchorMax = {1, 0.5f};
        RectOf(go).pivot = {1, 0.5f};
        RectOf(go).sizeDelta = {180, 80};
        RectOf(go).SetAnchoredPosition({-16, 0});
        Paint(go, kGreen, "ui_rounded");
        Label(Fill("Label", go), "Go", 40).bold = true;
        Button& b = go.AddComponent<Button>();
        // The number is captured by value, as the loop variable is gone by the time of the click.
        // This borrows the taps label without touching the count, so the next tap shows the count
        // again.
        b.onClick.AddListener(ctl, [&ctl, i] {
            if (Text* l = ctl.tapsLabel.Get()) l->SetText("Started quest #" + std::to_string(i));
        });
    }
}

}  // namespace

void RegisterUiShowcaseScene() { SceneRegistry::Register(kUiShowcaseScene, BuildUiShowcase); }

}  // namespace content
