/*
 * Builds the arena's two boards, one with the player list and one with rules and rewards, and
 * registers the templates for the list's rows. BuildArenaBoards registers first, because
 * ArenaBoard looks the templates up while it is being built. The small builders are shared:
 * RowLayout serves the list's rows and the pinned own row, RankIcon the rank badges, and List both
 * scrolled columns. Boards, rows and panels carry components that are given pointers to their
 * parts. Many texts start blank and many parts hidden, and those components are left to set them.
 */
#include "content/online/ArenaLayout.h"

#include <optional>
#include <string>

#include "content/menu/MenuBindings.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/RewardWidgets.h"
#include "core/rewards/RewardsList.h"
#include "core/tables/TableAssets.h"
#include "core/ui/Board_UIs.h"
#include "core/visual/ImageSprite.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "online/arena/ArenaRankUI.h"
#include "online/arena/ArenaReward.h"
#include "online/arena/BoardArena.h"
#include "online/arena/BoardRewardArena.h"
#include "online/flags/NationalFlag.h"

using namespace engine;
using namespace content::menu;

namespace content::online {
namespace {

const Color kOwnRow = Color::FromRgba32(0x2f7d6bff);
const Color kSilver = Color::FromRgba32(0xb8c2d1ff);
const Color kBronze = Color::FromRgba32(0xc27a3aff);
const Color kUpLine = Color::FromRgba32(0x3faf5aff);
const Color kDownLine = Color::FromRgba32(0xd9443dff);

// The name has to be the one the board was built under, here BoardInformationArena. With no
// Board_UIs alive the tap does nothing.
void Open(const char* board) {
    if (Board_UIs* host = Board_UIs::Instance.Get()) host->OpenBoard(board);
}

// Makes a badge for ranks 1 to 10. The sprites are added in rank order, so rank r is at index r -
// 1, and the picture starts on rank 1. The lock is 0.6 of the badge, 120 on a 200 one, and starts
// hidden.
ArenaRankUI& RankIcon(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Vector2 size) {
    GameObject& holder = Place(name, parent, anchor, offset, size);
    auto& image = Paint(holder, Color::white, "arena_rank_1");
    image.raycastTarget = false;
    auto& ui = holder.AddComponent<ArenaRankUI>();
    ui.images.emplace_back(image);
    for (int r = 1; r <= 10; ++r) ui.sprites.push_back("arena_rank_" + std::to_string(r));
    GameObject& lock = Place("Lock", holder, {0.5f, 0.5f}, {0, 0}, {size.x * 0.6f, size.y * 0.6f}, false);
    Paint(lock, Color::white, "profile_lock").raycastTarget = false;
    ui.lockObj = &lock;
    return ui;
}

// Starts hidden. RowLayout leaves it so and hands it to the item, while BarrierRow switches it on
// at once, because there the whole Up or Down group is hidden instead.
GameObject& Arrow(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, bool up) {
    GameObject& arrow = Place(name, parent, anchor, offset, {56, 56}, false);
    Paint(arrow, Color::white, up ? "arena_arrow_up" : "arena_arrow_down").raycastTarget = false;
    if (!up) arrow.transform().SetLocalEulerAngles({0, 0, 180});
    return arrow;
}

// Adds one hidden background of the row's full size. The list keeps no names or ranks, so the
// order of the calls in RowLayout tells them apart: 0 own, 1 first, 2 second, 3 third, 4 other.
void Background(GameObject& row, ArenaPlayerItem& item, const char* name, const Color& color) {
    GameObject& back = Stretch(name, row, 0, 0, 0, 0, false);
    Paint(back, color, "menu_button").raycastTarget = false;
    item.backgrounds.emplace_back(back);
}

// The icons show at their own size, so the holder scales them to the row.
ImageSprite& Icon(GameObject& row, const char* name, Vector2 offset) {
    // Offsets count from the row's right edge, so callers pass a negative x. At this scale a
    // picture 90 wide takes about 50 in the row. Hero and drone start with the same sprite, to be
    // replaced through the ImageSprite.
    GameObject& o = Place(name, row, {1.0f, 0.5f}, offset, {90, 90});
    o.transform().SetLocalScale({0.55f, 0.55f, 1});
    Paint(o, Color::white, "icon_hero_andor").raycastTarget = false;
    return o.AddComponent<ImageSprite>();
}

// The row's look, shared by the list's rows and the pinned own row.
ArenaPlayerItem& RowLayout(GameObject& row) {
    // The size is set here so that the template's row and the pinned row match. The backgrounds
    // are made first because later children are drawn over earlier ones.
    RectOf(row).SetSizeDelta({960, 130});
    auto& item = row.AddComponent<ArenaPlayerItem>();
    Background(row, item, "BackgroundOwn", kOwnRow);
    Background(row, item, "BackgroundFirst", colors::gold);
    Background(row, item, "BackgroundSecond", kSilver);
    Background(row, item, "BackgroundThird", kBronze);
    Background(row, item, "BackgroundOther", colors::row);
    GameObject& border = Stretch("BorderMine", row, -6, -6, -6, -6, false);
    Paint(border, colors::gold, "menu_frame").raycastTarget = false;
    item.borderMineObj = &border;

    GameObject& rank = Place("Rank", row, {0.0f, 0.5f}, {60, 0}, {100, 100});
    item.rankText = &Label(rank, "", 46);
    item.rankText->bold = true;
    // Both arrows share one spot beside the rank, index 0 up and index 1 down, so showing both
    // would lay one over the other.
    item.rankPlusObjs.emplace_back(Arrow(row, "Up", {0.0f, 0.5f}, {125, 0}, true));
    item.rankPlusObjs.emplace_back(Arrow(row, "Down", {0.0f, 0.5f}, {125, 0}, false));

    GameObject& flag = Place("Flag", row, {0.0f, 0.5f}, {205, 0}, {84, 84});
    auto& picture = Paint(flag, Color::white, "national_flag_default");
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    auto& avatar = flag.AddComponent<ProfileAvatar>();
    avatar.defaultIcon = "national_flag_default";
    avatar.image = &picture;
    item.avatar = &avatar;

    GameObject& name = Place("Name", row, {0.0f, 0.5f}, {420, 22}, {320, 60});
    item.nameText = &Label(name, "", 38, TextAnchor::MiddleLeft);
    // A player's name is shown as typed. With rich text on, tags inside it would be read as markup
    // and could change the look of the row.
    item.nameText->richText = false;
    item.nameText->bold = true;
    GameObject& kills = Place("Kills", row, {0.0f, 0.5f}, {420, -30}, {320, 44});
    item.countKilledText = &Label(kills, "", 30, TextAnchor::MiddleLeft, colors::grey);
    GameObject& time = Place("Time", row, {1.0f, 0.5f}, {-330, 0}, {190, 80});
    item.timeText = &Label(time, "", 34, TextAnchor::MiddleCenter, Color::white);
    item.timeText->bold = true;
    item.herosUsedItem = &Icon(row, "Hero", {-170, 0});
    item.droneUsedItem = &Icon(row, "Drone", {-65, 0});
    return item;
}

GameObject& PlayerRow() {
    GameObject& row = GameObject::Create("ArenaPlayerItem", {.layer = kUiLayer, .rect = true});
    RowLayout(row);
    // The row's pictures take no touches, so this clear image gives the button a surface to hit
    // across the whole row.
    row.AddComponent<ui::Image>(ui::Image::Def{.sprite = "square", .color = Color::clear});
    row.AddComponent<Button>();
    // The click is bound by a component because a copied row starts with no click listeners: one
    // added here with a lambda would be missing in the copies.
    row.AddComponent<ButtonCall<ArenaPlayerItem, &ArenaPlayerItem::ShowProfile>>();
    return row;
}

// A separating line with two looks, Up and Down, both hidden at first. The line and arrows inside
// each are already on, so switching the group on is enough. The caption lies outside both groups,
// so they share it, and is made last so that its plate covers the middle of the line.
GameObject& BarrierRow() {
    GameObject& row = GameObject::Create("ArenaBarrierItem", {.layer = kUiLayer, .rect = true});
    RectOf(row).SetSizeDelta({960, 70});
    auto& item = row.AddComponent<ArenaBarrierItem>();
    GameObject& up = Stretch("Up", row, 0, 0, 0, 0, false);
    Paint(Place("Line", up, {0.5f, 0.5f}, {0, 0}, {960, 8}), kUpLine, "square").raycastTarget = false;
    Arrow(up, "ArrowLeft", {0.0f, 0.5f}, {40, 0}, true).SetActive(true);
    Arrow(up, "ArrowRight", {1.0f, 0.5f}, {-40, 0}, true).SetActive(true);
    item.upObj = &up;
    GameObject& down = Stretch("Down", row, 0, 0, 0, 0, false);
    Paint(Place("Line", down, {0.5f, 0.5f}, {0, 0}, {960, 8}), kDownLine, "square").raycastTarget = false;
    Arrow(down, "ArrowLeft", {0.0f, 0.5f}, {40, 0}, false).SetActive(true);
    Arrow(down, "ArrowRight", {1.0f, 0.5f}, {-40, 0}, false).SetActive(true);
    item.downObj = &down;
    GameObject& text = Place("Describe", row, {0.5f, 0.5f}, {0, 0}, {520, 60});
    Paint(text, colors::panelDark, "menu_button").raycastTarget = false;
    item.describe = &Label(Stretch("Text", text), "", 32, TextAnchor::MiddleCenter, colors::gold);
    item.describe->bold = true;
    return row;
}

// A vertical scrolled list whose content grows with its rows.
GameObject& List(GameObject& parent, const char* name, Vector2 offset, Vector2 size, float spacing) {
    // Returns the content, not the list, because that is where rows are added. The fitter replaces
    // the height given to the content: three rows of 130 at spacing 8 need 390 + 16 + 28 of
    // padding, so 434. With its pivot at the top, the content grows downwards.
    GameObject& list = Place(name, parent, {0.5f, 1.0f}, offset, size);
    Paint(list, colors::panelDark, "panel");
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = Place("Content", list, {0.5f, 1.0f}, {0, 0}, size);
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.spacing = spacing;
    // Left, right, top, bottom. The 10 at each side leaves 980 of a 1000 wide list, the width of
    // the sections on the information board.
    rows.padding = {10, 10, 14, 14};
    rows.childAlignment = TextAnchor::UpperCenter;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &RectOf(content);
    return content;
}

// An overlay for a change of rank: old badge on the left, new one on the right, rewards below. The
// shade fills the board and takes touches, so nothing behind it can be pressed while it is open.
BoardRewardArena& RewardPanel(GameObject& board) {
    GameObject& panelObj = Stretch("BoardRewardArena", board, 0, 0, 0, 0, false);
    Paint(panelObj, colors::shade, "square");
    auto& panel = panelObj.AddComponent<BoardRewardArena>();
    panel.anim = &panelObj.AddComponent<Animator>({.controller = "BoardRewardArena"});
    GameObject& p = Place("Panel", panelObj, {0.5f, 0.5f}, {0, 0}, {940, 1100});
    Paint(p, colors::panel, "panel");
    GameObject& title = Place("Title", p, {0.5f, 1.0f}, {0, -80}, {800, 100});
    KeyedCaption(title, "arena_reward_title", 60, TextAnchor::MiddleCenter, colors::gold).bold = true;
    panel.uiOld = &RankIcon(p, "RankOld", {0.5f, 1.0f}, {-230, -300}, {200, 200});
    GameObject& arrow = Place("Arrow", p, {0.5f, 1.0f}, {0, -300}, {90, 90});
    Paint(arrow, Color::white, "arena_arrow_up").raycastTarget = false;
    // A quarter turn clockwise makes the up arrow point right, from the old rank to the new.
    arrow.transform().SetLocalEulerAngles({0, 0, -90});
    panel.ui = &RankIcon(p, "RankNew", {0.5f, 1.0f}, {230, -300}, {200, 200});
    GameObject& rank = Place("RankName", p, {0.5f, 1.0f}, {0, -470}, {800, 80});
    panel.rankText = &Label(rank, "", 52, TextAnchor::MiddleCenter, colors::gold);
    panel.rankText->bold = true;
    GameObject& notice = Place("Notice", p, {0.5f, 1.0f}, {0, -550}, {800, 70});
    panel.noticeText = &Label(notice, "", 40);
    GameObject& describe = Place("Describe", p, {0.5f, 1.0f}, {0, -630}, {840, 80});
    panel.describeText = &Label(describe, "", 42);
    GameObject& gifts = Place("Rewards", p, {0.5f, 1.0f}, {0, -790}, {860, 200});
    panel.rewardsList = &RewardRow(gifts);
    KeyedButton("ButtonClose", p, {0.5f, 0.0f}, {0, 110}, {420, 130}, "arena_reward_ok", colors::green, 50)
        .onClick.AddListener(panel, [&panel] { panel.Close(); });
    return panel;
}

ArenaRankSort& RankStrip(GameObject& panel) {
    GameObject& strip = Place("RankSort", panel, {0.5f, 1.0f}, {100, -250}, {780, 170});
    Paint(strip, colors::panelDark, "panel");
    strip.AddComponent<RectMask2D>();
    GameObject& body = Place("Body", strip, {0.5f, 0.5f}, {0, 10}, {1400, 150});
    // Badges are 135 apart and centred on the body, rank 1 at -607.5 and rank 10 at 607.5, so the
    // 780 wide strip shows only part of them. Rank r is in the middle of the strip when the body
    // is moved by (5.5 - r) * 135 from its centre, which is 337.5 for rank 3.
    for (int r = 1; r <= 10; ++r)
        RankIcon(body, ("Rank" + std::to_string(r)).c_str(), {0.5f, 0.5f}, {(r - 5.5f) * 135.0f, 0}, {130, 130});
    // The name hangs on the panel because the strip's mask would cut it off: it lies right below
    // the strip, 335 to 395 under the panel's top.
    GameObject& name = Place("RankName", panel, {0.5f, 1.0f}, {100, -365}, {700, 60});
    auto& sort = strip.AddComponent<ArenaRankSort>();
    sort.body = &body.transform();
    sort.rankText = &Label(name, "", 42, TextAnchor::MiddleCenter, colors::gold);
    sort.rankText->bold = true;
    return sort;
}

// Lays the main board out by fixed offsets in a panel 1860 high, so a part that grows needs its
// neighbours moved. The list covers 590 to 1470 from the top and the pinned row 1475 to 1605,
// which leaves a gap of 5.
void ArenaBoard(GameObject& boards) {
    GameObject& boardObj = Stretch(BoardArena::kName, boards, 0, 0, 0, 0, false);
    Paint(boardObj, colors::shade, "square");
    auto& board = boardObj.AddComponent<BoardArena>();
    GameObject& panel = Place("Panel", boardObj, {0.5f, 0.5f}, {0, 0}, {1040, 1860});
    Paint(panel, colors::panel, "panel");
    GameObject& title = Place("Title", panel, {0.5f, 1.0f}, {0, -70}, {700, 100});
    KeyedCaption(title, "arena_title", 62, TextAnchor::MiddleCenter, colors::gold).bold = true;
    MakeButton("ButtonClose", panel, {1.0f, 1.0f}, {-70, -70}, {100, 100}, "X", colors::red, 52)
        .onClick.AddListener(board, [&board] { board.CloseArena(); });
    // This button and ButtonRewards further down open the same board.
    MakeButton("ButtonInfo", panel, {0.0f, 1.0f}, {70, -70}, {100, 100}, "?", colors::blue, 56)
        .onClick.AddListener(board, [] { Open("BoardInformationArena"); });

    board.rankUIBG = &RankIcon(panel, "RankBadge", {0.0f, 1.0f}, {120, -280}, {190, 190});
    board.rankSort = &RankStrip(panel);

    GameObject& roomLine = Place("Room", panel, {0.5f, 1.0f}, {0, -440}, {980, 60});
    board.roomText = &Label(roomLine, "***", 40);
    GameObject& noticeLine = Place("Notice", panel, {0.5f, 1.0f}, {0, -500}, {980, 56});
    board.noticeText = &Label(noticeLine, "", 34, TextAnchor::MiddleCenter, colors::grey);
    GameObject& durationLine = Place("Duration", panel, {0.5f, 1.0f}, {0, -556}, {980, 56});
    board.durationText = &Label(durationLine, "", 38);
    KeyedButton("ButtonRewards", panel, {1.0f, 1.0f}, {-150, -500}, {240, 80}, "arena_info", colors::blue, 26)
        .onClick.AddListener(board, [] { Open("BoardInformationArena"); });

    GameObject& content = List(panel, "List", {0, -1030}, {1000, 880}, 8);
    board.playerItemParent = &content.transform();
    board.playerItemSource = Templates::Get("ArenaPlayerItem");
    board.barrierItemSource = Templates::Get("ArenaBarrierItem");
    // Starts shown, unlike the pinned row and the play button, as the list has no rows until the
    // board adds them.
    GameObject& empty = Place("NoData", panel, {0.5f, 1.0f}, {0, -1000}, {800, 200});
    KeyedCaption(empty, "arena_noData", 40, TextAnchor::MiddleCenter, colors::grey);
    board.noticeNoData = &empty;

    // The player's own place stays in view under the list.
    GameObject& pinned = Place("Mine", panel, {0.5f, 0.0f}, {0, 320}, {960, 130}, false);
    // Uses RowLayout alone, without the Button that PlayerRow adds, so a tap on the pinned row
    // opens no profile.
    board.mine = &RowLayout(pinned);
    GameObject& you = Place("You", pinned, {0.0f, 1.0f}, {60, 10}, {120, 40});
    KeyedCaption(you, "arena_you", 28, TextAnchor::MiddleCenter, colors::gold).bold = true;

    Button& play = KeyedButton("ButtonPlay", panel, {0.5f, 0.0f}, {0, 140}, {520, 150}, "arena_play", colors::green, 62);
    play.onClick.AddListener(board, [&board] { board.Play(); });
    play.gameObject().SetActive(false);
    board.buttonPlay = &play.gameObject();

    board.arenaReward = TableAssets::Load<ArenaReward>("rewards/ArenaReward");
    // Made last and on the board object instead of the panel, so that it covers the panel and all
    // its buttons.
    board.boardReward = &RewardPanel(boardObj);
}

// One line of rewards for places topX to topY, both included: 1 and 1 is first place alone, 4 and
// 10 is seven places.
void Band(GameObject& bands, int topX, int topY) {
    GameObject& row = Node("Top" + std::to_string(topX), bands, {960, 140});
    Paint(row, colors::row, "menu_button").raycastTarget = false;
    GameObject& title = Place("Title", row, {0.0f, 0.5f}, {120, 0}, {220, 100});
    auto& item = row.AddComponent<RewardInfomationItem>();
    item.titleText = &Label(title, "", 38, TextAnchor::MiddleCenter, colors::gold);
    item.titleText->bold = true;
    item.topX = topX;
    item.topY = topY;
    GameObject& gifts = Place("Rewards", row, {0.0f, 0.5f}, {600, 0}, {700, 130});
    // The gifts are laid out at full size and then shrunk: 700 by 130 at 0.7 covers 490 by 91,
    // which fits the 140 high band.
    RectOf(gifts).SetLocalScale({0.7f, 0.7f, 1});
    item.rewardsList = &RewardRow(gifts);
}

void InformationBoard(GameObject& boards) {
    GameObject& panel = BoardFrame(boards, "BoardInformationArena", "arena_info_title", {1040, 1860});
    // BoardFrame returns the inner panel, but the component belongs on the board object, so the
    // panel has to be that object's direct child.
    GameObject& boardObj = panel.transform().parent()->gameObject();
    auto& board = boardObj.AddComponent<BoardInformationArena>();
    board.reward = TableAssets::Load<ArenaReward>("rewards/ArenaReward");

    GameObject& rules = Place("Rules", panel, {0.5f, 1.0f}, {0, -340}, {980, 400});
    Paint(rules, colors::panelDark, "panel").raycastTarget = false;
    board.rulesText = &Label(Stretch("Text", rules, 24, 10, 24, 10), "", 32, TextAnchor::MiddleLeft);

    // The sections are the list's only children: each title's rank is its section's place.
    GameObject& best = Place("Best", panel, {0.5f, 1.0f}, {0, -620}, {980, 110});
    Paint(best, colors::row, "menu_button").raycastTarget = false;
    KeyedCaption(Place("Title", best, {0.0f, 0.5f}, {200, 0}, {380, 100}), "arena_info_best", 32,
                 TextAnchor::MiddleCenter, colors::gold);
    GameObject& bestGifts = Place("Rewards", best, {0.0f, 0.5f}, {680, 0}, {560, 130});
    RectOf(bestGifts).SetLocalScale({0.7f, 0.7f, 1});
    auto& top = best.AddComponent<RewardMaxInfomationItem>();
    top.rewardsList = &RewardRow(bestGifts);
    // The pack shown is the first place reward of the last entry in rewardRanks. The table may be
    // null or have no entries, and back() on an empty vector is undefined, so both are checked
    // first; otherwise giftPacks keeps its default.
    if (board.reward && !board.reward->rewardRanks.empty()) top.giftPacks = board.reward->rewardRanks.back().top1;

    GameObject& content = List(panel, "Ranks", {0, -1260}, {1000, 1100}, 16);
    for (int r = 1; r <= 10; ++r) {
        // Six bands of 140 with five gaps of 8 take 880. With the title of 110 and the gap of 8
        // under it that makes 998, the same as 110 + 6 * 148.
        GameObject& section = Node("Rank" + std::to_string(r), content, {980, 110 + 6 * 148});
        section.AddComponent<VerticalLayoutGroup>().spacing = 8;
        GameObject& head = Node("Title", section, {960, 110});
        auto& title = head.AddComponent<ArenaRankTitle>();
        title.ui = &RankIcon(head, "Icon", {0.0f, 0.5f}, {70, 0}, {100, 100});
        title.nameText = &Label(Place("Name", head, {0.5f, 0.5f}, {40, 0}, {700, 90}), "", 46,
                                TextAnchor::MiddleLeft, colors::gold);
        title.nameText->bold = true;
        GameObject& bands = Node("Bands", section, {960, 6 * 148});
        bands.AddComponent<VerticalLayoutGroup>().spacing = 8;
        // The bands cover places 1 to 50 with no gap or overlap, and all ten sections get the same
        // six. Adding or removing one means changing the 6 in both heights above.
        Band(bands, 1, 1);
        Band(bands, 2, 2);
        Band(bands, 3, 3);
        Band(bands, 4, 10);
        Band(bands, 11, 39);
        Band(bands, 40, 50);
    }
}

}  // namespace

void RegisterArenaAssets() {
    // The flag is set before the files are read, so a file that cannot be read is skipped and not
    // tried again on later calls.
    static bool files = false;
    if (!files) {
        files = true;
        if (std::optional<std::string> text = Resources::ReadContentFile("online/arena_sprites.json"))
            Sprites::LoadLibrary(*text, "online/arena_sprites.json");
        const std::string file = "online/arena_animation.json";
        if (std::optional<std::string> text = Resources::ReadContentFile(file))
            AnimationAssets::AddControllers(ParseAnimatorControllers(*text, file));
    }
    // The templates are checked against the registry and not the flag, so they are added again if
    // the registry no longer has them. The return type is written out because a lambda would
    // otherwise return a GameObject by value instead of the reference.
    if (!Templates::Contains("ArenaPlayerItem"))
        Templates::Register("ArenaPlayerItem", []() -> GameObject& { return PlayerRow(); });
    if (!Templates::Contains("ArenaBarrierItem"))
        Templates::Register("ArenaBarrierItem", []() -> GameObject& { return BarrierRow(); });
}

void BuildArenaBoards(GameObject& boards) {
    // A second call loads no files again, but it does build another pair of boards.
    RegisterArenaAssets();
    ArenaBoard(boards);
    InformationBoard(boards);
}

}  // namespace content::online
