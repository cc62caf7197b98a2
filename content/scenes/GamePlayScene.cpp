#include "content/scenes/GamePlayScene.h"

#include <string>
#include <vector>

#include "battle/camera/CameraFollower.h"
#include "battle/camera/CameraManager.h"
#include "battle/camera/CameraVibrate.h"
#include "battle/camera/CameraZoom.h"
#include "battle/camera/LightScreen.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/loading/GamePlay_LoadHeroesTeam.h"
#include "battle/loading/GamePlay_LoadMap.h"
#include "battle/loading/SkillDroneHint.h"
#include "battle/loading/SkillLoader.h"
#include "battle/movement/Joystick.h"
#include "battle/run/CountEnemiesCatcher.h"
#include "battle/run/ExpCatcher.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/run/GoldCatcher.h"
#include "battle/run/TimeGameCatcher.h"
#include "battle/run/UISide.h"
#include "battle/stage/GamePlayLogger.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "content/battle/StageTemplates.h"
#include "content/menu/MenuWidgets.h"
#include "content/play/Hud.h"
#include "content/play/PlayBoards.h"
#include "content/play/TutorialPopups.h"
#include "content/scenes/SceneKit.h"
#include "core/audio/AudioManager.h"
#include "core/audio/ButtonSounds.h"
#include "core/pools/PoolingManager.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenFlash.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace content {
namespace {

using kit::Box;
using kit::Fill;
using kit::Paint;

constexpr Color kGround = Color::FromRgba32(0x2f4a35ff);
constexpr Color kHudPanel = Color::FromRgba32(0x101522b3);
constexpr Color kExpFill = Color::FromRgba32(0x4fc3f7ff);
constexpr Color kRed = Color::FromRgba32(0xd9433dff);
// Half the play camera's height in world units: the hero sees about eleven units to each side on
// the diagonal, so enemies made fourteen units out come in from just off screen.
constexpr float kPlayViewSize = 9.6f;
// How many talents the HUD row has room for across the screen.
constexpr int kTalentSlots = 12;

// A label that shows what code writes into it, never hit by a touch.
Text& Plain(GameObject& o, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
            const Color& color = Color::white) {
    Text& text = o.AddComponent<Text>({.fontSize = fontSize, .color = color, .alignment = alignment});
    text.bold = true;
    return text;
}

ui::Image& Picture(GameObject& o, const Color& color, const char* sprite) {
    ui::Image& image = Paint(o, color, sprite);
    image.raycastTarget = false;
    return image;
}

// The play camera inside its rig: the rig follows the hero, a child of it shakes, and the camera
// rides the shake.
void PlayCamera() {
    GameObject& rig = GameObject::Create("CameraRig");
    rig.AddComponent<CameraFollower>();
    GameObject& shake = GameObject::Create("Shake", {.parent = &rig.transform()});
    shake.AddComponent<CameraVibrate>();
    GameObject& cam = GameObject::Create("Main Camera", {.parent = &shake.transform()});
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>({.id = "main",
                              .orthographicSize = kPlayViewSize,
                              .depth = 0,
                              .cullingMask = ~(1u << kit::kUiLayer),
                              .backgroundColor = kGround});
    cam.AddComponent<CameraManager>({.id = "main"});
    rig.AddComponent<CameraZoom>();
}

// The shell's interface camera draws over the play camera instead of clearing it, and the
// shell's backdrop, which would hide the field, goes.
void SeeThroughShell(Scene& scene, GameObject& canvas) {
    // Nothing is active yet while the scene builds, so the shell's camera is found among the roots.
    GameObject* uiCamera = nullptr;
    for (GameObject* root : scene.roots()) {
        if (root->name == "UICamera") uiCamera = root;
    }
    if (Camera* cam = uiCamera ? uiCamera->GetComponent<Camera>() : nullptr) {
        cam->depth = 1;
        cam->clearFlags = CameraClearFlags::Nothing;
        uiCamera->AddComponent<CameraManager>({.id = "ui"});
        // The joystick reads its camera from the canvas above it.
        if (auto* root = canvas.GetComponent<Canvas>()) root->worldCamera = cam;
    }
    if (Transform* backdrop = canvas.transform().Find("Backdrop")) backdrop->gameObject().SetActive(false);
}

void Flash(GameObject& canvas) {
    GameObject& flash = Fill("LightScreen", canvas);
    flash.AddComponent<ScreenFlash>({.color = Color(1, 1, 1, 0), .sortingOrder = 10});
    flash.AddComponent<LightScreen>();
}

struct SkillButton {
    SkillLoader* loader = nullptr;
    GameObject* object = nullptr;
};

// A round skill button: the icon, its grey copy while no charge is ready, the recharge cover
// draining clockwise, the charge counter and a glow when a charge comes back.
SkillButton MakeSkillButton(const char* name, GameObject& parent, Vector2 position, float size) {
    GameObject& o = Box(name, parent, {0.5f, 0.0f}, position, {size, size});
    Paint(o, kHudPanel, "circle");
    GameObject& iconObj = Fill("Icon", o, 18);
    ui::Image& icon = Picture(iconObj, Color::white, "icon_energy");
    GameObject& greyObj = Fill("IconGray", o, 18, false);
    ui::Image& grey = Picture(greyObj, kit::kGrey, "icon_energy");
    GameObject& coverObj = Fill("Loader", o);
    ui::Image& cover = Picture(coverObj, kit::kDim, "circle");
    cover.type = ImageType::Filled;
    cover.fillMethod = FillMethod::Radial360;
    cover.fillOrigin = 2;
    cover.SetFillAmount(0);
    GameObject& loaded = Fill("Loaded", o, -8, false);
    Picture(loaded, kit::kGold, "glow");
    loaded.AddComponent<play::HudAutoHide>({.time = 0.4f});
    GameObject& counter = Box("Quantity", o, {1.0f, 1.0f}, {0, 0}, {70, 70}, false);
    Picture(counter, kRed, "circle");
    Text& count = Plain(Fill("Count", counter), 40);
    auto& loader = o.AddComponent<SkillLoader>(
        {.loader = &cover, .quantityText = &count, .icon = &icon, .iconGray = &grey, .quantityObj = &counter, .loadedObj = &loaded});
    o.AddComponent<Button>().onClick.AddListener(loader, [&loader] { loader.Select(); });
    o.AddComponent<ButtonSounds>();
    return {&loader, &o};
}

// The skill buttons on the side the player chose; the drone's hint stands where its button
// would when no drone is equipped.
GamePlay_LoadCharacter::Def Controls(GameObject& canvas) {
    GameObject& side = Box("Controls", canvas, {1.0f, 0.0f}, {-35, 600}, {240, 520});
    side.AddComponent<UISide>();
    SkillButton hero = MakeSkillButton("ButtonSkillHero", side, {0, 0}, 230);
    SkillButton drone = MakeSkillButton("ButtonSkillDrone", side, {0, 280}, 180);
    GameObject& hint = Box("ButtonDroneHint", side, {0.5f, 0.0f}, {0, 280}, {180, 180}, false);
    Paint(hint, kHudPanel, "circle");
    Picture(Fill("Icon", hint, 30), kit::kGrey, "icon_lock");
    auto& droneHint = hint.AddComponent<SkillDroneHint>();
    hint.AddComponent<Button>().onClick.AddListener(droneHint, [&droneHint] { droneHint.Select(); });
    hint.AddComponent<ButtonSounds>();
    return {.heroSkillLoader = hero.loader, .droneSkillLoader = drone.loader, .droneSkillHint = &hint};
}

// The joystick rests low in the middle of the screen and jumps to wherever a finger lands.
void MakeJoystick(GameObject& canvas) {
    GameObject& stick = Box("Joystick", canvas, {0.5f, 0.0f}, {0, 600}, {360, 360});
    // The stick's position is its centre, where the knob rests: a bottom pivot would read as a
    // push upward before the first touch.
    kit::RectOf(stick).pivot = {0.5f, 0.5f};
    kit::RectOf(stick).SetAnchoredPosition({0, 600});
    Picture(stick, Color(1, 1, 1, 0.16f), "circle");
    GameObject& arrow = Box("Arrow", stick, {0.5f, 0.5f}, {0, 0}, {360, 360});
    Picture(Box("Tip", arrow, {0.5f, 1.0f}, {0, 30}, {60, 60}), Color(1, 1, 1, 0.5f), "icon_star");
    GameObject& knob = Box("Handler", stick, {0.5f, 0.5f}, {0, 0}, {160, 160});
    Picture(knob, Color(1, 1, 1, 0.55f), "circle");
    stick.AddComponent<Joystick>(
        {.handler = &knob.transform(), .arrow = &arrow.transform(), .layerBlock = 1u << kit::kUiLayer});
}

// An icon and a number, for the HUD's counters.
Text& Counter(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, const char* icon) {
    GameObject& o = Box(name, parent, anchor, position, {280, 84});
    Picture(Box("Icon", o, {0.0f, 0.5f}, {8, 0}, {68, 68}), Color::white, icon);
    return Plain(Box("Value", o, {0.0f, 0.5f}, {90, 0}, {190, 84}), 48, TextAnchor::MiddleLeft);
}

// The top of the screen: the experience bar with the level, then the kills, the clock and the
// gold, then the revivals left, the talents taken and the pause button. Returns the bar.
GameObject& Hud(GameObject& canvas) {
    GameObject& top = Box("Hud", canvas, {0.5f, 1.0f}, {0, 0}, {1080, 330});
    Picture(Box("Shade", top, {0.5f, 1.0f}, {0, 0}, {1080, 210}), kHudPanel, "square");

    GameObject& bar = Box("ExpBar", top, {0.5f, 1.0f}, {0, -24}, {1040, 56});
    Picture(bar, kit::kBackdrop, "square");
    GameObject& fillObj = Fill("Fill", bar, 4);
    ui::Image& fill = Picture(fillObj, kExpFill, "square");
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0);
    GameObject& glow = Fill("Highlight", bar, -6, false);
    Picture(glow, Color(1, 1, 1, 0.35f), "square");
    glow.AddComponent<play::HudAutoHide>({.time = 0.2f});
    Text& level = Plain(Box("Level", bar, {0.5f, 0.5f}, {0, 0}, {300, 56}), 40);
    level.SetText("Lv1");

    Text* kills = &Counter(top, "Kills", {0.0f, 1.0f}, {24, -100}, "enemy");
    kills->SetText("0");
    Text* gold = &Counter(top, "Gold", {1.0f, 1.0f}, {-24, -100}, "icon_gold");
    gold->SetText("0");
    Text& clock = Plain(Box("Clock", top, {0.5f, 1.0f}, {0, -96}, {360, 96}), 72);
    clock.SetText("00:00");
    Text* reborn = &Counter(top, "Revivals", {0.0f, 1.0f}, {24, -196}, "heart");

    GameObject& row = Box("Talents", top, {0.0f, 1.0f}, {320, -214}, {560, 96});
    auto& talents = row.AddComponent<play::TalentIconsCatcher>();
    for (int i = 0; i < kTalentSlots; ++i) {
        const float x = static_cast<float>(i % 6) * 92.0f;
        const float y = -static_cast<float>(i / 6) * 92.0f;
        GameObject& slot = Box("Talent", row, {0.0f, 1.0f}, {x, y}, {84, 84}, false);
        talents.slots.emplace_back(Picture(slot, Color::white, "icon_star"));
    }

    GameObject& pauseObj = Box("ButtonPause", top, {1.0f, 1.0f}, {-24, -200}, {110, 110});
    Paint(pauseObj, kHudPanel, "circle");
    Picture(Fill("Icon", pauseObj, 16), Color::white, "icon_settings");
    pauseObj.AddComponent<ButtonSounds>();
    pauseObj.AddComponent<Button>().onClick.AddListener(pauseObj, [] {
        if (GamePlay_Controller* controller = GamePlay_Controller::Instance.Get()) controller->OpenBoard("BoardSummaryTalent");
    });

    top.AddComponent<ExpCatcher>({.levelText = &level, .expBar = &fill, .highlightObj = &glow});
    top.AddComponent<TimeGameCatcher>({.timeText = &clock});
    top.AddComponent<GoldCatcher>({.goldText = gold});
    top.AddComponent<CountEnemiesCatcher>({.countEnemiesText = kills});
    top.AddComponent<play::RebornCatcher>({.rebornText = reborn});
    return bar;
}

// The bubble the drone hint opens.
std::vector<TemplateRef> PoolSources() {
    std::vector<TemplateRef> sources;
    // The hit marks are fetched by name; the rest of the pools fill from the templates asked for.
    for (const char* name : {"CritHit", "MissHit", "Heal"}) {
        if (Templates::Contains(name)) sources.push_back(Templates::Get(name));
    }
    return sources;
}

void BuildGamePlay(Scene& scene) {
    kit::Shell shell = kit::BuildShell();
    GameObject& canvas = *shell.canvas;
    SeeThroughShell(scene, canvas);

    GameObject::Create("Pools").AddComponent<PoolingManager>({.sources = PoolSources()});
    PlayCamera();
    Flash(canvas);

    // The loader sets the hero up as it is made, before the stage controller further down sums
    // the equipment; the hero's stats read that sum, so it is taken for this stage first.
    EquipmentValues::CaculateData();
    // The map comes first: the hero's motor and the camera keep inside its bounds.
    GameObject::Create("GamePlay_LoadMap").AddComponent<GamePlay_LoadMap>();
    const GamePlay_LoadCharacter::Def buttons = Controls(canvas);
    GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>(buttons);
    GameObject::Create("GamePlay_LoadHeroesTeam").AddComponent<GamePlay_LoadHeroesTeam>();

    GameObject& warning = BuildBossWarning(canvas);
    GameObject& clear = BuildStageClear(canvas);
    // The spawner starts before the clock reads its waves.
    BuildSpawnEnemies(nullptr, warning, clear);
    BuildBossBarrier();
    BuildWarningManager();
    BuildEnemySpawner();
    BuildDiamondSpawner();
    BuildPoisonSpawner();

    // The HUD starts before the run state, so the first level it is told of is the run's first.
    GameObject& expBar = Hud(canvas);
    GameObject::Create("GamePlay_Data").AddComponent<GamePlay_Data>();

    GameObject& screenWarning = Fill("WarningScreen", canvas, 0, false);
    Picture(screenWarning, Color(0.85f, 0.1f, 0.1f, 0.3f), "square");
    screenWarning.AddComponent<play::HudAutoHide>({.time = 0.3f});
    std::vector<const AudioPackClip*> tracks;
    for (const char* key : {"game_soundTrack_1", "game_soundTrack_2"}) {
        if (const AudioPackClip* clip = AudioManager::GetClip(key)) tracks.push_back(clip);
    }
    GameObject& stage = GameObject::Create("GamePlay_Controller");
    stage.AddComponent<GamePlay_Controller>({.soundTracks = tracks, .warningScreenObj = &screenWarning});
    stage.AddComponent<GamePlayLogger>();

    MakeJoystick(canvas);
    // The tutorial lifts the bar alone: the rest of the HUD stays under the bubble it opens.
    play::BuildTutorial(canvas, &expBar);

    // The boards cover the whole play screen.
    GameObject& boards = *shell.boards;
    boards.transform().SetAsLastSibling();
    play::BuildTalentBoards(boards);
    play::BuildStageBoards(boards);
    menu::DescriptionBubble(*shell.popups, "Description", {720, 300}, "play_touch_to_close");
    play::BuildTutorialPopups(*shell.popups);
}

}  // namespace

void RegisterGamePlayScene() { SceneRegistry::Register(kGamePlayScene, BuildGamePlay); }

}  // namespace content
