/*
 * Makes interface objects in code and joins them into the shell that a scene starts from. Node
 * creates an object, Fill and Box place it, and Paint, Localised and MakeButton give it images,
 * text and a button. BuildShell registers the assets first, then creates the camera and four
 * canvases, whose sorting orders of 0, 20, 50 and 100 stack them. The popups and the busy overlay
 * start inactive, while the loading screen starts active.
 */
#include "content/scenes/SceneKit.h"

#include <utility>

#include "core/audio/ButtonSounds.h"
#include "core/language/LanguageText.h"
#include "core/loading/LoadingManager.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameLayout.h"
#include "core/ui/PopupConfirm.h"
#include "core/ui/PopupNotice.h"
#include "core/ui/Popup_UIs.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "online/ads/AdsConfirmManager.h"
#include "online/ads/PopupAdsConfirm.h"

using namespace engine;

namespace content::kit {

namespace {

constexpr const char* kSpriteFile = "sprites/startup.json";
constexpr const char* kAnimationFile = "animation/startup.json";
// Tall enough for the tallest phones the canvas widens to.
constexpr float kScreenHeight = 2600.0f;

GameObject& Canvas(const char* name, int sortingOrder) {
    GameObject& o = GameObject::Create(name, {.layer = kUiLayer, .rect = true});
    o.AddComponent<engine::Canvas>({.sortingOrder = sortingOrder});
    o.AddComponent<CanvasScaler>();
    o.AddComponent<GraphicRaycaster>();
    return o;
}

GameObject& Dim(GameObject& popup) {
    GameObject& dim = Fill("Dim", popup);
    Paint(dim, kDim);
    return dim;
}

void NoticePopup(GameObject& popups) {
    GameObject& popup = Fill("NoticePopup", popups, 0, false);
    Dim(popup);
    GameObject& panel = Box("Panel", popup, {0.5f, 0.5f}, {0, 0}, {860, 520});
    Paint(panel, Color::white, "ui_board");
    GameObject& text = Box("Describe", panel, {0.5f, 1.0f}, {0, -50}, {760, 300});
    auto& notice = popup.AddComponent<PopupNotice>();
    notice.describeText = &text.AddComponent<Text>({.fontSize = 44, .alignment = TextAnchor::MiddleCenter});
    // Hiding the popup is all that closing does here. The lambda keeps a reference to the popup,
    // so that object has to outlive the button, which is its descendant.
    MakeButton("ButtonClose", panel, {0.5f, 0.0f}, {0, 50}, {320, 120}, "button_ok", kGreen)
        .onClick.AddListener(popup, [&popup] { popup.SetActive(false); });
}

void ConfirmPopup(GameObject& popups) {
    GameObject& popup = Fill("ConfirmPopup", popups, 0, false);
    Dim(popup);
    GameObject& panel = Box("Panel", popup, {0.5f, 0.5f}, {0, 0}, {860, 560});
    Paint(panel, Color::white, "ui_board");
    GameObject& text = Box("Describe", panel, {0.5f, 1.0f}, {0, -50}, {760, 320});
    auto& confirm = popup.AddComponent<PopupConfirm>();
    confirm.describeText = &text.AddComponent<Text>({.fontSize = 44, .alignment = TextAnchor::MiddleCenter});
    // Both buttons are centred on their offsets: at 190 either side and 320 wide they span 30 to
    // 350 from the middle, which leaves a gap of 60.
    MakeButton("ButtonCancel", panel, {0.5f, 0.0f}, {-190, 50}, {320, 120}, "button_cancel", kGrey)
        .onClick.AddListener(confirm, [&confirm] { confirm.OnCancel(); });
    MakeButton("ButtonOk", panel, {0.5f, 0.0f}, {190, 50}, {320, 120}, "button_ok", kGreen)
        .onClick.AddListener(confirm, [&confirm] { confirm.OnOk(); });
}

// Gives back the component so that BuildShell can hand it to AdsConfirmManager, which sits on the
// active canvas while this popup starts hidden.
PopupAdsConfirm& AdsCountdown(GameObject& popups) {
    GameObject& popup = Fill("PopupAdsConfirm", popups, 0, false);
    Dim(popup);
    // Real time: the countdown also runs over a paused game (a revival offer, say).
    popup.AddComponent<Animator>({.controller = "PopupAdsConfirm", .updateMode = AnimatorUpdateMode::UnscaledTime});
    auto& countdown = popup.AddComponent<PopupAdsConfirm>();
    GameObject& panel = Box("Panel", popup, {0.5f, 0.5f}, {0, 0}, {760, 620});
    Paint(panel, Color::white, "ui_board");
    Localised(Box("Describe", panel, {0.5f, 1.0f}, {0, -50}, {680, 100}), "ads_confirm_describe", 44);
    GameObject& badge = Box("Badge", panel, {0.5f, 0.5f}, {0, 10}, {200, 200});
    Paint(badge, kGold, "ui_badge");
    GameObject& count = Fill("Count", badge);
    countdown.countText = &count.AddComponent<Text>({.text = "3", .fontSize = 110, .color = kBackdrop,
                                                     .alignment = TextAnchor::MiddleCenter});
    MakeButton("ButtonClose", panel, {0.5f, 0.0f}, {0, 50}, {320, 110}, "button_close", kGrey)
        .onClick.AddListener(countdown, [&countdown] { countdown.OnClickClose(); });
    return countdown;
}

void BusyOverlay() {
    GameObject& canvas = Canvas("LayoutCanvas", 50);
    auto& layout = canvas.AddComponent<GameLayout>();
    GameObject& process = Fill("Process", canvas, 0, false);
    Paint(process, kDim);
    Localised(Box("Wait", process, {0.5f, 0.5f}, {0, 0}, {800, 120}), "process_wait", 52);
    layout.process = &process;
}

void LoadingScreen() {
    GameObject& canvas = Canvas("LoadingCanvas", 100);
    GameObject& screen = Fill("LoadingScreen", canvas);
    auto& doors = screen.AddComponent<Animator>({.controller = "LoadingDoors"});
    auto& loading = screen.AddComponent<LoadingManager>();
    loading.anim = &doors;
    // Taps while the doors move belong to nobody.
    GameObject& blocker = Fill("Blocker", screen);
    // An invisible image still catches taps, as raycastTarget isn't switched off here the way it
    // is for the backdrop.
    Paint(blocker, Color::clear);
    for (auto [name, x] : {std::pair{"DoorLeft", -270.0f}, std::pair{"DoorRight", 270.0f}}) {
        // Each door is 540 wide and centred 270 from the middle, so the two meet at x = 0 and
        // cover 1080 together.
        GameObject& door = Box(name, screen, {0.5f, 0.5f}, {x, 0}, {540, kScreenHeight});
        Paint(door, Color::white, "ui_door");
        // The ring hangs on the door's inner edge, right for the left door and left for the right
        // one. Anchor and pivot share that edge, so the left ring spans -210 to -90 from the seam.
        GameObject& ring = Box("Ring", door, {x < 0 ? 1.0f : 0.0f, 0.5f}, {x < 0 ? -90.0f : 90.0f, 0}, {120, 120});
        Paint(ring, Color::white, "ui_door_ring");
    }
    GameObject& tip = Box("Tip", screen, {0.5f, 0.0f}, {0, 160}, {960, 120});
    loading.tipText = &tip.AddComponent<Text>({.fontSize = 40, .alignment = TextAnchor::MiddleCenter});
}

}  // namespace

void RegisterAssets() {
    static bool done = false;
    if (done) return;
    // Set before the files are read, so a later call returns at once even if a file could not be
    // read the first time.
    done = true;
    if (auto text = Resources::ReadContentFile(kSpriteFile)) Sprites::LoadLibrary(*text, kSpriteFile);
    if (auto text = Resources::ReadContentFile(kAnimationFile)) {
        AnimationAssets::AddControllers(ParseAnimatorControllers(*text, kAnimationFile));
    }
}

// The cast is unchecked: it holds only for objects created with rect set, as Node and Canvas do.
RectTransform& RectOf(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

// Puts the object on the interface layer, the only one the camera in BuildShell draws, and gives
// it the rect transform that RectOf relies on.
GameObject& Node(const char* name, GameObject& parent, bool active) {
    return GameObject::Create(name, {.parent = &parent.transform(), .layer = kUiLayer, .active = active, .rect = true});
}

GameObject& Fill(const char* name, GameObject& parent, float margin, bool active) {
    GameObject& o = Node(name, parent, active);
    RectTransform& rt = RectOf(o);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // With stretched anchors the size is a difference from the parent's: a margin of 12 gives -24,
    // which is 12 off each side.
    rt.SetSizeDelta({-2 * margin, -2 * margin});
    return o;
}

GameObject& Box(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size, bool active) {
    GameObject& o = Node(name, parent, active);
    RectTransform& rt = RectOf(o);
    rt.anchorMin = rt.anchorMax = anchor;
    // Sharing the anchor makes the offset run from edge to edge: anchor (0.5, 1) and position (0,
    // -50) put the top edge 50 below the parent's top.
    rt.pivot = anchor;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return o;
}

ui::Image& Paint(GameObject& o, const Color& color, const char* sprite) {
    return o.AddComponent<ui::Image>({.sprite = sprite, .color = color});
}

Text& Localised(GameObject& o, const char* key, int fontSize, TextAnchor alignment, const Color& color,
                std::vector<std::string> formats) {
    Text& text = o.AddComponent<Text>({.fontSize = fontSize, .color = color, .alignment = alignment});
    auto& label = o.AddComponent<language::LanguageText>({.key = key, .formats = std::move(formats)});
    // The text is created empty; the label needs this pointer to have somewhere to write the keyed
    // words.
    label.text = &text;
    return text;
}

Button& MakeButton(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const char* key, const Color& color) {
    GameObject& o = Box(name, parent, anchor, position, size);
    Paint(o, color, "ui_button");
    Button& button = o.AddComponent<Button>();
    o.AddComponent<ButtonSounds>();
    Localised(Fill("Label", o, 12), key, 46).bold = true;
    return button;
}

Shell BuildShell() {
    // Has to come first, as the objects below name sprites and animator controllers.
    RegisterAssets();
    GameObject& camera = GameObject::Create("UICamera", {.layer = kUiLayer});
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>({.id = "ui", .fitWidth = 5.4f, .cullingMask = 1u << kUiLayer, .backgroundColor = kBackdrop});

    Shell shell;
    GameObject& canvas = Canvas("Canvas", 0);
    shell.canvas = &canvas;
    GameObject& backdrop = Fill("Backdrop", canvas);
    Paint(backdrop, Color::white, "ui_backdrop").raycastTarget = false;

    GameObject& boards = Fill("Boards", canvas);
    boards.AddComponent<Board_UIs>();
    shell.boards = &boards;

    GameObject& popupCanvas = Canvas("PopupCanvas", 20);
    GameObject& popups = Fill("Popups", popupCanvas);
    NoticePopup(popups);
    ConfirmPopup(popups);
    popupCanvas.AddComponent<AdsConfirmManager>().popup = &AdsCountdown(popups);
    // Added once the three popups are children of the host; the board host gets its component
    // while still empty, and the scene adds boards later.
    popups.AddComponent<Popup_UIs>();
    shell.popups = &popups;

    BusyOverlay();
    LoadingScreen();
    return shell;
}

}  // namespace content::kit
