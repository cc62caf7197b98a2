/*
 * Builds the scrolling stage map and the board on which a stage's difficulty is chosen. The map is
 * computed, not drawn by hand: StagePlace turns a stage number into a position, and both the
 * buttons and the dotted paths between them use it, so they cannot drift apart. StarRow serves
 * both screens. The order of children under the map's content carries meaning, because a stage's
 * number is its place among its siblings.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/menu/MenuLayout.h"
#include "content/menu/MenuWidgets.h"
#include "core/rewards/RewardsList.h"
#include "core/ui/Board_UIs.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/render/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "core/visual/ImageMaterial.h"
#include "core/visual/ImageUI.h"
#include "menu/map/BoardSelectLevel.h"
#include "menu/map/Node_StageItem.h"
#include "menu/map/SelectStage.h"
#include "menu/map/StageItem.h"
#include "menu/map/StageLevel.h"
#include "menu/map/StageStar.h"
#include "menu/map/ZoneBarrierGenerator.h"

using namespace engine;

namespace content::menu {
namespace {

// Every stage button the map shows; those past the stage tables say they are coming soon.
constexpr int kStageItems = 30;
// The climb from one stage to the next; the sideways swing comes on top of it.
constexpr float kStageStep = 300.0f;
// Free space below the first stage's centre and above the last one's.
constexpr float kMapMargin = 260.0f;
constexpr int kDotsPerPath = 4;

// Thirty stages have 29 steps between them: 300 * 29 + 2 * 260 = 9220.
float MapHeight() { return kStageStep * (kStageItems - 1) + 2 * kMapMargin; }

// Stage s stands this far from the map's centre; the path winds from side to side.
Vector2 StagePlace(int s) {
    // Stage 1 is at 0 and stage 2 at about 219. The sine keeps x within 280 of the centre, so a
    // button 180 wide reaches 370 at most, well inside the map's half width of 540.
    const float x = 280.0f * std::sin(0.9f * static_cast<float>(s - 1));
    // Counted from the map's middle, with stage 1 at the bottom: -4610 + 260 = -4350. Stage 30
    // ends up at 4350, the same distance from the top.
    const float y = -MapHeight() * 0.5f + kMapMargin + kStageStep * static_cast<float>(s - 1);
    return {x, y};
}

StageStar& StarRow(GameObject& parent, Vector2 offset, float starSize, float gap) {
    GameObject& row = Place("Stars", parent, {0.5f, 0.5f}, offset, {3 * starSize + 2 * gap, starSize});
    auto& stars = row.AddComponent<StageStar>();
    for (int i = 0; i < 3; ++i) {
        // An empty place under each star, so a row of fewer shows what is still to win.
        GameObject& slot = Place("Slot" + std::to_string(i + 1), row, {0.5f, 0.5f},
                                 {(static_cast<float>(i) - 1.0f) * (starSize + gap), i == 1 ? starSize * 0.15f : 0.0f},
                                 {starSize, starSize});
        Paint(slot, Color::white, "menu_star_slot").raycastTarget = false;
    }
    // A second loop, so that the empty places all come before the stars among the row's children.
    // The position formula has to match the one above, or the stars would miss their places.
    for (int i = 0; i < 3; ++i) {
        GameObject& star = Place("Star" + std::to_string(i + 1), row, {0.5f, 0.5f},
                                 {(static_cast<float>(i) - 1.0f) * (starSize + gap), i == 1 ? starSize * 0.15f : 0.0f},
                                 {starSize, starSize});
        Paint(star, Color::white, "icon_star").raycastTarget = false;
        star.AddComponent<Animator>({.controller = "StageStar"});
        // Added from left to right, so index 0 is the left star.
        stars.stars.emplace_back(star);
    }
    return stars;
}

// Builds the button of stage s, counted from 1, with its markers for the passed, current and
// locked states. Those three start inactive and are reached through the item's pointers.
void StageButton(GameObject& content, int s) {
    const Vector2 at = StagePlace(s);
    GameObject& itemObj = Place("Stage" + std::to_string(s), content, {0.5f, 0.5f}, at, {180, 180});
    Paint(itemObj, colors::blue, "menu_circle");
    auto& item = itemObj.AddComponent<StageItem>();
    itemObj.AddComponent<Button>().onClick.AddListener(item, [&item] { item.Select(); });
    item.parentGObj = &RectOf(content);

    // The path to the next stage, under the button so it scrolls with it.
    GameObject& path = Place("Path", itemObj, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Keeps the path first among the button's children, before the state markers, number and stars
    // made below.
    RectOf(path).transform().SetSiblingIndex(0);
    auto& dots = path.AddComponent<Node_StageItem>();
    // StagePlace is a formula and not a table, so the last stage can ask for the place of stage 31
    // without running out of bounds.
    const Vector2 toNext = StagePlace(s + 1) - at;
    for (int k = 1; k <= kDotsPerPath; ++k) {
        // With four dots, t is 0.2, 0.4, 0.6 and 0.8. Dividing by one more than the count keeps a
        // dot from landing on the centre of either stage.
        const float t = static_cast<float>(k) / (kDotsPerPath + 1);
        GameObject& dot = Place("Dot" + std::to_string(k), path, {0.5f, 0.5f}, toNext * t, {28, 28}, false);
        Paint(dot, Color::white, "menu_dot").raycastTarget = false;
    }
    item.nodeStageItemObj = &dots;

    GameObject& pass = Stretch("Pass", itemObj, 0, 0, 0, 0, false);
    Paint(pass, colors::green, "menu_circle").raycastTarget = false;
    item.passObj = &pass;
    // The ring stands out 22 on each side, making it 224 across around a button of 180.
    GameObject& current = Stretch("Current", itemObj, -22, -22, -22, -22, false);
    Paint(current, Color::white, "menu_ring").raycastTarget = false;
    item.currentObj = &current;
    GameObject& number = Stretch("Number", itemObj);
    item.stageText = &Label(number, std::to_string(s), 64);
    item.stageText->bold = true;
    GameObject& lock = Place("Lock", itemObj, {0.5f, 0.5f}, {0, 0}, {90, 90}, false);
    Paint(lock, Color::white, "icon_lock").raycastTarget = false;
    item.lockedObj = &lock;
    item.star = &StarRow(itemObj, {0, 112}, 62, 4);
}

// Builds one difficulty button at the given x and hands its parts to the StageLevel component. The
// level is stored before the click listener is attached, and Select is called on that same
// component.
StageLevel& LevelButton(GameObject& parent, const char* name, GameLevel level, const char* key, float x) {
    GameObject& o = Place(name, parent, {0.5f, 0.5f}, {x, 0}, {280, 260});
    Paint(o, Color::white, "level_open");
    auto& stageLevel = o.AddComponent<StageLevel>();
    stageLevel.gameLevel = level;
    // Sprite 0 is the open look, sprite 1 the locked one.
    stageLevel.imageUI = &o.AddComponent<ImageUI>({.sprs = {"level_open", "level_locked"}, .updateImage = false});
    o.AddComponent<Button>().onClick.AddListener(stageLevel, [&stageLevel] { stageLevel.Select(); });
    GameObject& icon = Place("Icon", o, {0.5f, 0.5f}, {0, 30}, {120, 120});
    // Normal is green and hard is orange; any other level falls through to red, which here means
    // veryhard.
    ui::Image& picture = Paint(
        icon, level == GameLevel::normal ? colors::green : level == GameLevel::hard ? colors::orange : colors::red,
        "menu_diamond");
    picture.raycastTarget = false;
    // Greyed while locked.
    picture.SetSharedMaterial(Material::Create("Sprite/Grey"));
    stageLevel.icon = &icon.AddComponent<ImageMaterial>();
    GameObject& caption = Place("Name", o, {0.5f, 0.0f}, {0, 45}, {270, 60});
    KeyedCaption(caption, key, 36).bold = true;
    GameObject& won = Place("Won", o, {1.0f, 1.0f}, {-34, -34}, {70, 70}, false);
    Paint(won, Color::white, "icon_star").raycastTarget = false;
    stageLevel.starObj = &won;
    // Reaches 10 beyond the button on each side and starts inactive.
    GameObject& frame = Stretch("Selected", o, -10, -10, -10, -10, false);
    Paint(frame, colors::gold, "menu_frame").raycastTarget = false;
    stageLevel.selectedObj = &frame;
    return stageLevel;
}

}  // namespace

GameObject& BuildMapTab(GameObject& pages) {
    GameObject& tab = Stretch("TabMap", pages, 0, 0, 0, 0, false);
    GameObject& map = Stretch("Map", tab);
    Paint(map, Color::FromRgba32(0x1c2a3aff), "square");
    map.AddComponent<RectMask2D>();
    auto& scroll = map.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Far taller than the visible map, which is what gives the ScrollRect something to scroll; the
    // mask on the map cuts off the rest.
    GameObject& content = Place("Content", map, {0.5f, 0.5f}, {0, 0}, {1080, MapHeight()});
    scroll.content = &RectOf(content);
    map.AddComponent<SelectStage>();
    // Stage 1 has to become the first child of Content, so nothing may be placed there before this
    // loop.
    for (int s = 1; s <= kStageItems; ++s) StageButton(content, s);
    // After the stages: a stage's number is its place among its siblings.
    GameObject& barriers = Stretch("Barriers", content);
    barriers.AddComponent<ZoneBarrierGenerator>().barrierSource = Templates::Get("ZoneBarrier");
    return tab;
}

// Builds the board with the three difficulties, the stage's stars, its rewards and a description.
// The title and description start empty, for the board component to fill.
void BuildSelectLevelBoard(GameObject& boards) {
    GameObject& boardObj = Stretch("BoardSelectLevel", boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::shade, "square");
    GameObject& panel = Place("Panel", boardObj, {0.5f, 0.5f}, {0, 0}, {1000, 1400});
    Paint(panel, colors::panel, "panel");
    GameObject& levels = Place("Levels", panel, {0.5f, 1.0f}, {0, -480}, {960, 280});
    // Centres 310 apart with buttons 280 wide leave 30 between them; together they take 900 of the
    // 960 available.
    LevelButton(levels, "LevelNormal", GameLevel::normal, "menu_level_normal", -310);
    LevelButton(levels, "LevelHard", GameLevel::hard, "menu_level_hard", 0);
    LevelButton(levels, "LevelVeryHard", GameLevel::veryhard, "menu_level_veryhard", 310);
    auto& board = boardObj.AddComponent<BoardSelectLevel>();

    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -90}, {800, 110});
    board.stageText = &Label(title, "", 72, TextAnchor::MiddleCenter, colors::gold);
    board.stageText->bold = true;
    // The same row as on the map buttons, but larger: stars of 100 with gaps of 16 stand 116
    // apart. It is placed from the panel's middle, so 470 puts it 230 below the top edge.
    board.star = &StarRow(panel, {0, 470}, 100, 16);

    GameObject& rewardsTitle = Place("RewardsTitle", panel, {0.5f, 1.0f}, {0, -680}, {900, 60});
    KeyedCaption(rewardsTitle, "menu_rewards", 40).bold = true;
    GameObject& rewards = Place("Rewards", panel, {0.5f, 1.0f}, {0, -800}, {900, 170});
    Paint(rewards, colors::panelDark, "panel").raycastTarget = false;
    // RewardRow sets up the row inside this strip, and the board keeps the result so it can reach
    // the rewards of the chosen stage.
    board.rewardsList = &RewardRow(rewards);
    GameObject& describe = Place("Describe", panel, {0.5f, 1.0f}, {0, -1010}, {880, 220});
    board.describeText = &Label(describe, "", 36, TextAnchor::UpperLeft);

    Button& play = KeyedButton("ButtonPlay", panel, {0.5f, 0.0f}, {0, 110}, {520, 150}, "menu_play", colors::green, 60);
    play.onClick.AddListener(board, [&board] { board.Play(); });
    Button& close = MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-60, -60}, {100, 100}, "X", colors::red, 52);
    close.onClick.AddListener(board, [] {
        // The host is looked up on the click and may be absent, in which case nothing happens. The
        // name must match the board's root object.
        if (Board_UIs* host = Board_UIs::Instance.Get()) host->CloseBoard("BoardSelectLevel");
    });
}

}  // namespace content::menu
