/*
 * Builds the boards that interrupt or end a stage, and the first-stage tutorial. Each board
 * builder makes the board, adds its component, stores the created widgets in that component and
 * binds the buttons to its methods. It also registers an answer under the board's name, which
 * returns true once it has pressed a button and false when it has not. The answers find buttons by
 * path, such as Panel/ButtonHome, so renaming an object breaks the automatic player.
 * RegisterStageAssets runs before anything is laid out.
 */
#include <string>

#include "battle/autoplay/BoardAnswers.h"
#include "battle/boards/BoardCharacterTalking.h"
#include "battle/boards/BoardDefeat.h"
#include "battle/boards/BoardDescribeLevel.h"
#include "battle/boards/BoardReborn.h"
#include "battle/boards/BoardSummaryArena.h"
#include "battle/boards/BoardVictory.h"
#include "battle/boards/HeroRebornItem.h"
#include "battle/boards/InGameSettings.h"
#include "battle/boards/TextRuner.h"
#include "battle/tutorial/GamePlayTutorial_Stage.h"
#include "battle/tutorial/Hand.h"
#include "content/menu/MenuWidgets.h"
#include "content/play/PlayBoards.h"
#include "content/play/StageWidgets.h"
#include "core/helpers/UIActivateTutorial.h"
#include "core/rewards/RewardsList.h"
#include "core/state/GameDatas.h"
#include "core/visual/ImageUI.h"
#include "core/visual/ObjectRenderer.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using namespace content::menu;

namespace content::play {
namespace {

// The end boards fill their experience bar once they are on show, a frame after the stage
// controller has filled them in.
class VictoryPresentation : public Behaviour {
public:
    // False from the moment the board is shown until LevelUp has been called. Without it the
    // automatic player's answer would have to rely on leveling() alone before the fill was even
    // asked for.
    bool started = false;
    void OnEnable() override {
        // A board can be shown more than once, and the flag left from the last showing would let
        // the answer press too early.
        started = false;
        StartCoroutine("IEPresent", IEPresent(this));
    }

private:
    static Routine IEPresent(VictoryPresentation* self) {
        co_await NextFrame();
        if (auto* board = self->gameObject().GetComponent<BoardVictory>()) board->LevelUp();
        self->started = true;
    }
};

// Sprite order is the index: normal 0, hard 1, veryhard 2. The distance from the top is given as a
// positive number and negated for the offset, since the anchor is the panel's top edge and up is
// positive.
ImageUI& LevelIcon(GameObject& panel, float fromTop) {
    GameObject& icon = Place("LevelIcon", panel, {0.5f, 1.0f}, {0, -fromTop}, {120, 120});
    Paint(icon, Color::white, "stage_level_normal").raycastTarget = false;
    return icon.AddComponent<ImageUI>(
        {.sprs = {"stage_level_normal", "stage_level_hard", "stage_level_veryhard"}, .updateImage = false});
}

Text& Line(GameObject& panel, const char* name, float fromTop, int size = 44) {
    GameObject& line = Place(name, panel, {0.5f, 1.0f}, {0, -fromTop}, {860, 70});
    return Label(line, "", size);
}

void Victory(GameObject& boards) {
    GameObject* panel = nullptr;
    GameObject& board = BoardFrame(boards, "BoardVictory", {980, 1560}, panel);
    auto& victory = board.AddComponent<BoardVictory>();
    board.AddComponent<VictoryPresentation>();
    Title(*panel, "stage_victory");
    victory.stageText = &Line(*panel, "Stage", 190, 48);
    victory.levelIcon = &LevelIcon(*panel, 300);
    ExpBar(*panel, victory.exp, 450);
    victory.goldEarnedText = &Line(*panel, "GoldEarned", 570);
    GameObject& rewards = Place("Rewards", *panel, {0.5f, 1.0f}, {0, -760}, {900, 230});
    Paint(rewards, colors::panelDark, "panel").raycastTarget = false;
    victory.rewardsList = &RewardRow(rewards);

    Button& ads = KeyedButton("ButtonAds", *panel, {0.5f, 0.0f}, {0, 470}, {620, 140}, "stage_claim_x2",
                              colors::orange, 48);
    Place("Video", ads.gameObject(), {0.0f, 0.5f}, {60, 0}, {80, 60}).AddComponent<ui::Image>(
        {.sprite = "stage_video", .raycastTarget = false});
    ads.onClick.AddListener(victory, [&victory] { victory.ClaimByAds(); });
    victory.buttonAds = &ads.gameObject();
    // Has the same place and size as the ads button, so that it can take that button's spot once
    // the reward is claimed; it starts hidden.
    GameObject& claimed = Place("ClaimedAds", *panel, {0.5f, 0.0f}, {0, 470}, {620, 140}, false);
    KeyedCaption(claimed, "stage_claimed", 48, TextAnchor::MiddleCenter, colors::green).bold = true;
    victory.claimedAds = &claimed;

    // Three 280 wide buttons at -320, 0 and 320 leave 40 between them and span 920 of the panel's
    // 980, so a fourth needs a row of its own.
    KeyedButton("ButtonHome", *panel, {0.5f, 0.0f}, {-320, 200}, {280, 140}, "stage_home", colors::grey, 46)
        .onClick.AddListener(victory, [&victory] { victory.Home(); });
    KeyedButton("ButtonPlayAgain", *panel, {0.5f, 0.0f}, {0, 200}, {280, 140}, "stage_play_again", colors::blue, 46)
        .onClick.AddListener(victory, [&victory] { victory.PlayAgain(); });
    KeyedButton("ButtonNext", *panel, {0.5f, 0.0f}, {320, 200}, {280, 140}, "stage_next", colors::green, 46)
        .onClick.AddListener(victory, [&victory] { victory.Next(); });

    BoardAnswers::Register("BoardVictory", [](GameObject& o) {
        auto* shown = o.GetComponent<VictoryPresentation>();
        auto* board = o.GetComponent<BoardVictory>();
        // Answers only when the fill has been started and is over, since leaving earlier would cut
        // it short. A missing VictoryPresentation is accepted, and then leveling() alone decides.
        if (!board || (shown && !shown->started) || board->leveling()) return false;
        return Press(o, "Panel/ButtonHome");
    });
}

void Defeat(GameObject& boards) {
    GameObject* panel = nullptr;
    GameObject& board = BoardFrame(boards, "BoardDefeat", {980, 1100}, panel);
    auto& defeat = board.AddComponent<BoardDefeat>();
    Title(*panel, "stage_defeat");
    defeat.levelIcon = &LevelIcon(*panel, 220);
    ExpBar(*panel, defeat.exp, 380);
    defeat.goldEarnedText = &Line(*panel, "GoldEarned", 510);
    KeyedButton("ButtonContinue", *panel, {0.5f, 0.0f}, {-220, 180}, {380, 140}, "stage_home", colors::grey, 48)
        .onClick.AddListener(defeat, [&defeat] { defeat.Continue(); });
    KeyedButton("ButtonPlayAgain", *panel, {0.5f, 0.0f}, {220, 180}, {380, 140}, "stage_play_again", colors::green,
                48)
        .onClick.AddListener(defeat, [&defeat] { defeat.PlayAgain(); });

    BoardAnswers::Register("BoardDefeat", [](GameObject& o) {
        auto* board = o.GetComponent<BoardDefeat>();
        // This board has no VictoryPresentation, so a running bar is the only thing that holds the
        // answer back.
        if (!board || board->leveling()) return false;
        return Press(o, "Panel/ButtonContinue");
    });
}

void SummaryArena(GameObject& boards) {
    GameObject* panel = nullptr;
    GameObject& board = BoardFrame(boards, "BoardSummaryArena", {980, 900}, panel);
    auto& summary = board.AddComponent<BoardSummaryArena>();
    Title(*panel, "stage_arena_summary");
    summary.timeText = &Line(*panel, "Time", 250);
    summary.countKillText = &Line(*panel, "Kills", 350);
    summary.goldText = &Line(*panel, "Gold", 450);
    KeyedButton("ButtonContinue", *panel, {0.5f, 0.0f}, {0, 160}, {460, 140}, "stage_continue", colors::green, 52)
        .onClick.AddListener(summary, [&summary] { summary.Continue(); });
    BoardAnswers::Register("BoardSummaryArena", [](GameObject& o) { return Press(o, "Panel/ButtonContinue"); });
}

GameObject& HeroCell() {
    GameObject& cell = GameObject::Create("HeroRebornItem", {.layer = kUiLayer, .rect = true});
    RectOf(cell).SetSizeDelta({170, 170});
    Paint(cell, colors::row, "menu_button");
    cell.AddComponent<Button>();
    auto& item = cell.AddComponent<HeroRebornItem>();
    GameObject& icon = Place("Icon", cell, {0.5f, 0.5f}, {0, 0}, {140, 140});
    item.icon = &Paint(icon, Color::white, "icon_hero_andor");
    item.icon->raycastTarget = false;
    GameObject& lock = Place("Lock", cell, {1.0f, 0.0f}, {-34, 34}, {56, 56}, false);
    Paint(lock, Color::white, "icon_lock").raycastTarget = false;
    item.lockObj = &lock;
    // The negative inset makes the frame stick out 8 on each side, 186 by 186 around a 170 cell.
    // With the grid's spacing of 16 the frames of two neighbours would just meet and not overlap.
    GameObject& selected = Stretch("Selected", cell, -8, -8, -8, -8, false);
    Paint(selected, colors::gold, "menu_frame").raycastTarget = false;
    item.selectedObj = &selected;
    return cell;
}

void Reborn(GameObject& boards) {
    // The name is registered once even if the boards are built again, and before heroStruct.source
    // looks it up below.
    if (!Templates::Contains("HeroRebornItem")) Templates::Register("HeroRebornItem", HeroCell);
    GameObject* panel = nullptr;
    GameObject& board = BoardFrame(boards, "BoardReborn", {1000, 1600}, panel);
    auto& reborn = board.AddComponent<BoardReborn>();
    Title(*panel, "stage_reborn_title");
    reborn.countRebornText = &Line(*panel, "CountReborn", 190, 48);

    GameObject& preview = Place("Preview", *panel, {0.5f, 1.0f}, {0, -470}, {420, 420});
    reborn.ren = &preview.AddComponent<ObjectRenderer>();

    GameObject& heroes = Place("Heroes", *panel, {0.5f, 1.0f}, {0, -900}, {940, 360});
    auto& grid = heroes.AddComponent<GridLayoutGroup>();
    // Five cells need 5 * 170 + 4 * 16 = 914 of the 940 width, and two rows 356 of the 360 height.
    // There is no scroll view here, so an eleventh hero would start a third row that reaches down
    // into the buttons.
    grid.cellSize = {170, 170};
    grid.spacing = {16, 16};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    grid.childAlignment = TextAnchor::UpperCenter;
    reborn.heroStruct.parent = &heroes.transform();
    reborn.heroStruct.source = Templates::Get("HeroRebornItem");

    Button& gems = MakeButton("ButtonReborn", *panel, {0.5f, 0.0f}, {-230, 330}, {400, 150}, "", colors::green, 50);
    // The caption has no key because it is the price, so the board is given the button's own Text
    // to write to. `true` includes inactive children in the search.
    reborn.priceText = gems.gameObject().GetComponentInChildren<Text>(true);
    gems.onClick.AddListener(reborn, [&reborn] { reborn.Reborn(); });
    Button& free = KeyedButton("ButtonFree", *panel, {0.5f, 0.0f}, {230, 330}, {400, 150}, "stage_reborn_free",
                               colors::blue, 50);
    free.onClick.AddListener(reborn, [&reborn] { reborn.RebornFree(); });
    reborn.buttonFree = &free.gameObject();
    Button& video = KeyedButton("ButtonWatchAds", *panel, {0.5f, 0.0f}, {230, 330}, {400, 150}, "stage_reborn_video",
                                colors::orange, 46);
    Place("Video", video.gameObject(), {0.0f, 0.5f}, {56, 0}, {70, 52}).AddComponent<ui::Image>(
        {.sprite = "stage_video", .raycastTarget = false});
    video.onClick.AddListener(reborn, [&reborn] { reborn.RebornByAds(); });
    // Shares its place and size with the free button, so only one of the two should be on show;
    // the free one is visible at first.
    video.gameObject().SetActive(false);
    reborn.buttonWatchAds = &video.gameObject();
    KeyedButton("ButtonCancel", *panel, {0.5f, 0.0f}, {0, 130}, {420, 120}, "stage_reborn_cancel", colors::grey, 44)
        .onClick.AddListener(reborn, [&reborn] { reborn.CancelReborn(); });

    // Free when it can, paid when the gems are there, else the stage is given up.
    BoardAnswers::Register("BoardReborn", [](GameObject& o) {
        auto* board = o.GetComponent<BoardReborn>();
        if (!board) return false;
        // Press returns false when it could not press, which moves on to the next choice. With 20
        // gems and a price of 30 the gem test fails before the paid button is touched, and Cancel
        // is pressed; with 30 gems the paid button gets its turn.
        if (Press(o, "Panel/ButtonFree")) return true;
        if (GameDatas::Gem() >= board->price() && Press(o, "Panel/ButtonReborn")) return true;
        return Press(o, "Panel/ButtonCancel");
    });
}

// A character's line near the top of the screen. Only the line itself takes a tap to go on: the
// rest of the screen stays free for the joystick, which the hero's first line asks the player to
// use while play waits.
void Talk(GameObject& boards, const char* name, const char* portrait) {
    GameObject& board = Stretch(name, boards, 0, 0, 0, 0, false);
    auto& talk = board.AddComponent<BoardCharacterTalking>();
    GameObject& panel = Place("Panel", board, {0.5f, 1.0f}, {0, -420}, {1020, 380});
    Paint(panel, colors::panelDark, "panel");
    Button& next = panel.AddComponent<Button>();
    next.onClick.AddListener(talk, [&talk] { talk.Continue(); });
    // Centred on the panel's top edge, so 110 of the picture stands above it. It covers 20 to 240
    // from the left, and the line starts at 260 to stay clear of it.
    GameObject& face = Place("Portrait", panel, {0.0f, 1.0f}, {130, 0}, {220, 220});
    Paint(face, Color::white, portrait).raycastTarget = false;
    GameObject& line = Stretch("Line", panel, 260, 70, 40, 40);
    Text& label = Label(line, "", 42, TextAnchor::UpperLeft);
    talk.textRuner = &board.AddComponent<TextRuner>({.label = &label});
    GameObject& hint = Place("Hint", panel, {1.0f, 0.0f}, {-200, 40}, {360, 44});
    KeyedCaption(hint, "stage_tap_to_continue", 28, TextAnchor::MiddleRight, colors::grey);
    // The answer captures nothing, so the same code serves both talking boards under their own
    // names. The panel itself is the button, hence the short path.
    BoardAnswers::Register(name, [](GameObject& o) { return Press(o, "Panel"); });
}

void DescribeLevel(GameObject& boards) {
    GameObject* panel = nullptr;
    GameObject& board = BoardFrame(boards, "BoardDescribeLevel", {960, 900}, panel);
    auto& describe = board.AddComponent<BoardDescribeLevel>();
    Title(*panel, "stage_describe_title");
    // The insets run left, bottom, right, top: 240 at the bottom keeps the text above the close
    // button, whose top edge is at 130 + 65 = 195.
    GameObject& text = Stretch("Describe", *panel, 60, 240, 60, 200);
    describe.label = &Label(text, "", 44, TextAnchor::UpperLeft);
    KeyedButton("ButtonClose", *panel, {0.5f, 0.0f}, {0, 130}, {420, 130}, "stage_ok", colors::green, 52)
        .onClick.AddListener(describe, [&describe] { describe.Close(); });
    BoardAnswers::Register("BoardDescribeLevel", [](GameObject& o) { return Press(o, "Panel/ButtonClose"); });
}

Toggle& SettingToggle(const char* name, GameObject& panel, float fromTop, const char* key, ToggleGroup* group) {
    GameObject& row = Place(name, panel, {0.5f, 1.0f}, {0, -fromTop}, {760, 110});
    Paint(row, colors::row, "menu_button");
    // The Toggle sits on the whole 760 by 110 row, so a tap on the row counts, not just one on the
    // 80 wide box. The tick is the graphic that shows the state, and it lets taps pass to what
    // lies behind it.
    Toggle& toggle = row.AddComponent<Toggle>();
    GameObject& box = Place("Box", row, {1.0f, 0.5f}, {-70, 0}, {80, 80});
    toggle.targetGraphic = &Paint(box, colors::panelDark, "menu_button");
    GameObject& check = Stretch("Checkmark", box, 14, 14, 14, 14);
    toggle.graphic = &Paint(check, colors::green, "menu_tick");
    toggle.graphic->raycastTarget = false;
    KeyedCaption(Stretch("Caption", row, 30, 0, 140, 0), key, 42, TextAnchor::MiddleLeft);
    if (group) toggle.SetGroup(group);
    return toggle;
}

void Settings(GameObject& boards) {
    GameObject* panel = nullptr;
    GameObject& board = BoardFrame(boards, "BoardInGameSettings", {900, 1000}, panel);
    auto& settings = board.AddComponent<InGameSettings>();
    Title(*panel, "stage_settings_title");
    // Left and right exclude each other through this group, while vibration and voice pass no
    // group and switch independently. Rows are 130 apart inside a pair and 150 apart between the
    // pairs, which sets the two kinds apart.
    auto& side = panel->AddComponent<ToggleGroup>();
    settings.left = &SettingToggle("ToggleLeft", *panel, 240, "stage_settings_left", &side);
    settings.right = &SettingToggle("ToggleRight", *panel, 370, "stage_settings_right", &side);
    settings.vibration = &SettingToggle("ToggleVibration", *panel, 520, "stage_settings_vibration", nullptr);
    settings.voice = &SettingToggle("ToggleVoice", *panel, 650, "stage_settings_voice", nullptr);
    KeyedButton("ButtonClose", *panel, {0.5f, 0.0f}, {0, 120}, {420, 130}, "stage_ok", colors::green, 52)
        .onClick.AddListener(settings, [&settings] { settings.Close(); });
    BoardAnswers::Register("BoardInGameSettings", [](GameObject& o) { return Press(o, "Panel/ButtonClose"); });
}

}  // namespace

void BuildStageBoards(GameObject& boards) {
    RegisterStageAssets();
    Reborn(boards);
    Victory(boards);
    Defeat(boards);
    SummaryArena(boards);
    Talk(boards, "BoardHeroTalking", "icon_hero_andor");
    Talk(boards, "BoardBossTalking", "boss");
    DescribeLevel(boards);
    Settings(boards);
}

void BuildTutorial(GameObject& canvas, GameObject* expBar) {
    // Called here as well, so the tutorial can be built without BuildStageBoards having run.
    RegisterStageAssets();
    // The dimming sits above play's interface and under what a hint lifts; touches go through it
    // to the lifted element.
    GameObject& dim = Stretch("TutorialPanel", canvas, 0, 0, 0, 0, false);
    Paint(dim, colors::shade, "square").raycastTarget = false;
    // Derived from kLayerRaised, so the dimming stays directly beneath the lifted elements if that
    // constant changes.
    UIActivateTutorial::SetLayer(dim, GamePlayTutorial_Stage::kLayerRaised - 1);

    GameObject& handObj = Place("Hand", canvas, {0.5f, 0.5f}, {0, 0}, {90, 130}, false);
    GameObject& figure = Place("Skeleton", handObj, {0.5f, 1.0f}, {20, -40}, {90, 130});
    // The skeleton keeps the hand's press rhythm; the picture is what the canvas draws.
    Paint(figure, Color::white, "stage_hand").raycastTarget = false;
    auto& skeleton = figure.AddComponent<UiSkeleton>({.skeletonData = "hand", .animationName = "", .loop = false});
    auto& hand = handObj.AddComponent<Hand>({.stateDown = "down", .stateUp = "up", .panel = &dim});
    hand.anim = &skeleton;
    // One above the experience bar's layer, so the bar does not hide the hand when a hint has
    // lifted it.
    UIActivateTutorial::SetLayer(handObj, GamePlayTutorial_Stage::kLayerExpBar + 1);

    // Made last because it takes the finished hand. expBar may be null, its default, and is passed
    // on as it is.
    GameObject::Create("GamePlayTutorial_Stage", {.parent = &canvas.transform(), .layer = kUiLayer})
        .AddComponent<GamePlayTutorial_Stage>({.hand = &hand, .expCatcherObj = expBar});
}

}  // namespace content::play
