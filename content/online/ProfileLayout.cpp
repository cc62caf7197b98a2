/*
 * Lays out the profile, leaderboard, player and country boards as object trees, then hands the
 * finished widgets to the components that fill them. BuildProfileBoards is the way in: it
 * registers sprites and cell templates first, because the grids and the leaderboard look their
 * templates up by name while they are being built. TableLayout serves both the player's own board
 * and the popup for other players, and RowLayout both the scrolled rows and the viewer's pinned
 * row, so a change to either shows in two places.
 */
#include "content/online/ProfileLayout.h"

#include <optional>
#include <string>

#include "content/menu/MenuBindings.h"
#include "content/menu/MenuWidgets.h"
#include "content/menu/RewardWidgets.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameDatas.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Popup_UIs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/render/Sprites.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "online/arena/ArenaRankUI.h"
#include "online/flags/NationalFlag.h"
#include "online/leaderboard/Leaderboard.h"
#include "online/profile/ProfileTable.h"

using namespace engine;
using namespace content::menu;

namespace content::online {
namespace {

const Color kOwnRow = Color::FromRgba32(0x2f7d6bff);
const Color kSilver = Color::FromRgba32(0xb8c2d1ff);
const Color kBronze = Color::FromRgba32(0xc27a3aff);

// The header's profile button shows the player's flag and follows every change of country.
class HeaderProfileButton : public Behaviour {
public:
    Ref<ProfileAvatar> avatar;

    void Start() override {
        Refresh();
        // The event's value is ignored and Refresh reads the country from GameDatas again, so the
        // stored country has to be updated before the event goes out.
        EventDispatcher::AddEvent(EventID::NationalChanged, *this, [this](const std::any&) { Refresh(); });
    }

private:
    void Refresh() {
        if (ProfileAvatar* a = avatar.Get()) a->SetNational(GameDatas::national());
    }
};

// Choosing a country closes the list.
class ClosesCountryList : public Behaviour {
public:
    // Looks for a Button on the same object and does nothing without one, so CountryCell adds the
    // Button before this component. The list is found by name at the tap, not here, so the cell
    // keeps no pointer to the popup.
    void Awake() override {
        if (auto* button = gameObject().GetComponent<Button>()) {
            button->onClick.AddListener(*this, [] {
                if (GameObject* list = Popup_UIs::Find("NationalPopup")) list->SetActive(false);
            });
        }
    }
};

// The loading ring takes half the flag's size, so a 150 by 150 flag gets a 75 by 75 ring. The ring
// lets taps through while the flag's own image does not, which lets ProfileBoard turn the flag
// into a button.
NationalFlag& Flag(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Vector2 size) {
    GameObject& holder = Place(name, parent, anchor, offset, size);
    auto& image = Paint(holder, Color::white, "national_flag_default");
    image.preserveAspect = true;
    auto& flag = holder.AddComponent<NationalFlag>();
    flag.icon = &image;
    GameObject& loading = Place("Loading", holder, {0.5f, 0.5f}, {0, 0}, {size.x * 0.5f, size.y * 0.5f}, false);
    Paint(loading, Color(1, 1, 1, 0.6f), "menu_ring").raycastTarget = false;
    flag.loadingObj = &loading;
    return flag;
}

GameObject& CharacterCell() {
    GameObject& cell = GameObject::Create("CharacterProfileItem", {.layer = kUiLayer, .rect = true});
    RectOf(cell).SetSizeDelta({150, 170});
    Paint(cell, colors::row, "menu_button");
    auto& item = cell.AddComponent<CharacterProfileItem>();
    GameObject& holder = Place("Holder", cell, {0.5f, 0.5f}, {0, 15}, {120, 120});
    GameObject& preview = Place("Preview", holder, {0.5f, 0.5f}, {0, 0}, {120, 120});
    item.preview = &Paint(preview, Color::white, "menu_circle");
    item.preview->raycastTarget = false;
    GameObject& level = Place("Level", cell, {0.5f, 0.0f}, {0, 24}, {150, 44});
    item.levelText = &Label(level, "", 30, TextAnchor::MiddleCenter, colors::gold);
    item.levelText->bold = true;
    GameObject& lock = Stretch("Locked", cell, 0, 0, 0, 0);
    Paint(lock, Color(0, 0, 0, 0.55f), "menu_button").raycastTarget = false;
    GameObject& mark = Place("Mark", lock, {0.5f, 0.5f}, {0, 10}, {70, 70});
    Paint(mark, Color::white, "profile_lock").raycastTarget = false;
    item.lockedObj = &lock;
    return cell;
}

GameObject& CountryCell() {
    GameObject& cell = GameObject::Create("NationalItem", {.layer = kUiLayer, .rect = true});
    RectOf(cell).SetSizeDelta({150, 150});
    Paint(cell, colors::row, "menu_button");
    auto& image = Paint(Stretch("Icon", cell, 14, 14, 14, 14), Color::white, "national_flag_default");
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& flag = cell.AddComponent<NationalFlag>();
    flag.icon = &image;
    cell.AddComponent<NationalItem>().flag = &flag;
    cell.AddComponent<Button>();
    cell.AddComponent<ButtonCall<NationalItem, &NationalItem::Select>>();
    cell.AddComponent<ClosesCountryList>();
    return cell;
}

void Background(GameObject& row, LeaderboardElement& element, const char* name, const Color& color) {
    GameObject& back = Stretch(name, row, 0, 0, 0, 0, false);
    Paint(back, color, "menu_button").raycastTarget = false;
    element.backgrounds.emplace_back(back);
}

// Builds the row inside an object the caller made, which is how the template and the pinned row
// share it. On the 940 wide row the columns run rank 10 to 150, flag 165 to 255, name 260 to 760
// and value 770 to 930, so widening one means moving its neighbours.
LeaderboardElement& RowLayout(GameObject& row) {
    RectOf(row).SetSizeDelta({940, 130});
    auto& element = row.AddComponent<LeaderboardElement>();
    // The order of these calls sets each background's index in element.backgrounds: own 0, first
    // 1, second 2, third 3, the rest 4. They are also added before the flag and the texts, so that
    // they are drawn beneath them.
    Background(row, element, "BackgroundOwn", kOwnRow);
    Background(row, element, "BackgroundFirst", colors::gold);
    Background(row, element, "BackgroundSecond", kSilver);
    Background(row, element, "BackgroundThird", kBronze);
    Background(row, element, "BackgroundOther", colors::row);
    GameObject& rank = Place("Rank", row, {0.0f, 0.5f}, {80, 0}, {140, 100});
    element.rankText = &Label(rank, "", 48);
    element.rankText->bold = true;
    element.flag = &Flag(row, "Flag", {0.0f, 0.5f}, {210, 0}, {90, 90});
    GameObject& name = Place("Name", row, {0.0f, 0.5f}, {510, 0}, {500, 100});
    element.nameText = &Label(name, "", 44, TextAnchor::MiddleLeft);
    // Names are typed by players, so markup in one is shown as plain characters instead of
    // restyling the row.
    element.nameText->richText = false;
    GameObject& value = Place("Value", row, {1.0f, 0.5f}, {-90, 0}, {160, 100});
    element.valueText = &Label(value, "", 48, TextAnchor::MiddleCenter, Color::white);
    element.valueText->bold = true;
    return element;
}

GameObject& LeaderboardRow() {
    GameObject& row = GameObject::Create("LeaderboardElement", {.layer = kUiLayer, .rect = true});
    RowLayout(row);
    // The backgrounds let taps through, so this clear image gives the whole row a surface on which
    // the Button can be hit.
    row.AddComponent<ui::Image>(ui::Image::Def{.sprite = "square", .color = Color::clear});
    row.AddComponent<Button>();
    row.AddComponent<ButtonCall<LeaderboardElement, &LeaderboardElement::Select>>();
    return row;
}

// BoardFrame returns the inner panel, while the board's component belongs on its parent. The
// parent is used unchecked, so pass only a panel that sits under a board.
GameObject& BoardOf(GameObject& panel) { return panel.transform().parent()->gameObject(); }

// Gives back two objects: the popup's root as the result, for the popup's component, and the inner
// panel through `panel`, for its content. The title leaves 120 free on each side, and the close
// button covers 20 to 120 from the right edge, so the two do not overlap.
GameObject& PopupFrame(GameObject& popups, const char* name, const char* titleKey, Vector2 size, GameObject*& panel) {
    GameObject& popup = Stretch(name, popups, 0, 0, 0, 0, false);
    Paint(popup, colors::shade, "square");
    GameObject& p = Place("Panel", popup, {0.5f, 0.5f}, {0, 0}, size);
    Paint(p, colors::panel, "panel");
    GameObject& title = Place("Title", p, {0.5f, 1.0f}, {0, -70}, {size.x - 240, 100});
    KeyedCaption(title, titleKey, 58, TextAnchor::MiddleCenter, colors::gold).bold = true;
    MakeButton("ButtonClose", p, {1.0f, 1.0f}, {-70, -70}, {100, 100}, "X", colors::red, 52)
        .onClick.AddListener(popup, [&popup] { popup.SetActive(false); });
    panel = &p;
    return popup;
}

// A scrolled grid whose content grows with its cells.
GameObject& Grid(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Vector2 size, Vector2 cell,
                 int columns) {
    GameObject& view = Place(name, parent, anchor, offset, size);
    Paint(view, colors::panelDark, "panel");
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = Place("Content", view, {0.5f, 1.0f}, {0, 0}, {size.x, size.y});
    // With the pivot on the top edge the content grows downwards as the fitter sets its height, so
    // the first row stays at the top. A centred pivot would push it up and out of the view.
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {12, 12};
    grid.padding = {12, 12, 12, 12};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Five 150 wide cells need 5 * 150 + 4 * 12 + 2 * 12 = 822, which fits the 940 and 960 wide
    // views built below. The view does not scroll sideways, so columns that do not fit would be
    // cut off by the mask.
    grid.constraintCount = columns;
    grid.childAlignment = TextAnchor::UpperCenter;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &RectOf(content);
    return content;
}

Text& Line(GameObject& panel, const char* name, Vector2 offset) {
    GameObject& line = Place(name, panel, {0.5f, 1.0f}, offset, {440, 70});
    Paint(line, colors::panelDark, "menu_button").raycastTarget = false;
    return Label(Stretch("Text", line, 20, 0, 10, 0), "", 34, TextAnchor::MiddleLeft);
}

// The shared panel: name, flag, level and progress, id, four value lines, the arena rank and the
// hero and drone cells. `editable`: the player's own name field.
ProfileTable& TableLayout(GameObject& panel, bool editable, float top) {
    // The top inset keeps the table clear of the frame's title. With 140, the last grid ends 140 +
    // 1170 = 1310 below the panel's top: the popup is 1420 high, and on the profile board the
    // backup panel starts at 1640 - 270 = 1370. Content added here has to fit into that gap of 60,
    // or the panels need to grow.
    GameObject& tableObj = Stretch("ProfileTable", panel, 0, 0, 0, top);
    auto& table = tableObj.AddComponent<ProfileTable>();

    table.flag = &Flag(tableObj, "Flag", {0.0f, 1.0f}, {130, -100}, {150, 150});
    GameObject& nameObj = Place("Name", tableObj, {0.5f, 1.0f}, {60, -60}, {560, 100});
    Paint(nameObj, editable ? Color::white : colors::panelDark, "menu_button");
    auto& field = nameObj.AddComponent<InputField>();
    field.characterLimit = Profile::kNameLimit;
    // The popup uses the same InputField, because ProfileTable takes the name through one; there
    // it is locked against typing and drawn in the dark colours of a plain line.
    field.interactable = editable;
    Text& hint = KeyedCaption(Stretch("Hint", nameObj, 24, 0, 24, 0), "profile_name_hint", 40, TextAnchor::MiddleLeft,
                              colors::grey);
    field.placeholder = &hint;
    Text& nameText = Label(Stretch("Text", nameObj, 24, 0, 24, 0), "", 44, TextAnchor::MiddleLeft,
                           editable ? colors::background : Color::white);
    nameText.richText = false;
    nameText.bold = true;
    field.textComponent = &nameText;
    table.playerNameText = &field;

    GameObject& rank = Place("Rank", tableObj, {1.0f, 1.0f}, {-110, -100}, {150, 150});
    auto& rankImage = Paint(rank, Color::white, "arena_rank_1");
    rankImage.raycastTarget = false;
    auto& rankUi = rank.AddComponent<ArenaRankUI>();
    rankUi.images.emplace_back(rankImage);
    // Rank r is at index r - 1, so arena_rank_1 is at 0 and arena_rank_10 at 9; keep the loop in
    // rising order.
    for (int r = 1; r <= 10; ++r) rankUi.sprites.push_back("arena_rank_" + std::to_string(r));
    table.rank = &rankUi;

    GameObject& level = Place("Level", tableObj, {0.5f, 1.0f}, {-80, -145}, {400, 60});
    table.levelText = &Label(level, "Level 1", 38, TextAnchor::MiddleLeft, colors::gold);
    table.levelText->bold = true;
    GameObject& bar = Place("ExpBar", tableObj, {0.5f, 1.0f}, {60, -195}, {560, 30});
    Paint(bar, colors::panelDark, "menu_button").raycastTarget = false;
    auto& fill = Paint(Stretch("Fill", bar, 4, 4, 4, 4), colors::green, "square");
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    table.expBar = &fill;

    GameObject& id = Place("Id", tableObj, {0.5f, 1.0f}, {-60, -260}, {760, 60});
    table.idText = &Label(id, "ID:", 30, TextAnchor::MiddleLeft, colors::grey);
    table.idText->richText = false;
    KeyedButton("ButtonCopyID", tableObj, {1.0f, 1.0f}, {-110, -260}, {170, 70}, "profile_copy_id", colors::blue, 34)
        .onClick.AddListener(table, [&table] { table.CopyID(); });

    table.stageText = &Line(tableObj, "Stage", {-230, -345});
    table.starText = &Line(tableObj, "Star", {230, -345});
    table.goldText = &Line(tableObj, "Gold", {-230, -425});
    table.gemText = &Line(tableObj, "Gem", {230, -425});

    GameObject& heroesTitle = Place("HeroesTitle", tableObj, {0.5f, 1.0f}, {0, -500}, {900, 60});
    KeyedCaption(heroesTitle, "profile_heroes", 40, TextAnchor::MiddleLeft, colors::gold).bold = true;
    // Two full rows need 3 * 12 + 2 * 170 = 376, a little more than the 360 high view, so more
    // than five heroes make it scroll. The drones' view of 200 holds one row of 12 + 170 + 12 =
    // 194 and scrolls from the sixth drone on.
    GameObject& heroes = Grid(tableObj, "Heroes", {0.5f, 1.0f}, {0, -720}, {940, 360}, {150, 170}, 5);
    table.heroStruct.source = Templates::Get("CharacterProfileItem");
    table.heroStruct.parent = &heroes.transform();
    GameObject& dronesTitle = Place("DronesTitle", tableObj, {0.5f, 1.0f}, {0, -940}, {900, 60});
    KeyedCaption(dronesTitle, "profile_drones", 40, TextAnchor::MiddleLeft, colors::gold).bold = true;
    GameObject& drones = Grid(tableObj, "Drones", {0.5f, 1.0f}, {0, -1070}, {940, 200}, {150, 170}, 5);
    table.droneStruct.source = Templates::Get("CharacterProfileItem");
    table.droneStruct.parent = &drones.transform();
    return table;
}

void ProfileBoard(GameObject& boards) {
    GameObject& panel = BoardFrame(boards, BoardProfile::kName, "profile_title", {1020, 1640});
    GameObject& boardObj = BoardOf(panel);
    auto& board = boardObj.AddComponent<BoardProfile>();
    ProfileTable& table = TableLayout(panel, true, 140);
    board.profileTable = &table;
    // Board and table share one field and one flag, so what the table writes and what the player
    // types are in the same place.
    board.playerNameInputField = table.playerNameText;
    board.flag = table.flag;
    // The flag opens the country list.
    GameObject& flagObj = table.flag->gameObject();
    // Only this board makes the flag a button; the same table in the popup has a plain flag. The
    // list is opened by name on the tap, so it does not matter that CountryPopup runs after this.
    flagObj.AddComponent<Button>().onClick.AddListener(board, [] {
        Popup_UIs::OpenPopup<NationalPopup>("NationalPopup");
    });
    // The cloud backup panel goes here.
    GameObject& backup = Place("BackupPanel", panel, {0.5f, 0.0f}, {0, 150}, {940, 240});
    Paint(backup, colors::panelDark, "panel").raycastTarget = false;
    board.backupPanel = &backup;
}

void LeaderboardBoard(GameObject& boards) {
    GameObject& panel = BoardFrame(boards, "BoardLeaderboard", "leaderboard_title", {1020, 1640});
    BoardOf(panel).AddComponent<BoardLeaderboard>();
    GameObject& list = Place("List", panel, {0.5f, 1.0f}, {0, -790}, {980, 1220});
    Paint(list, colors::panelDark, "panel");
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = Place("Content", list, {0.5f, 1.0f}, {0, 0}, {980, 1220});
    RectOf(content).SetPivot({0.5f, 1.0f});
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.spacing = 10;
    // Side padding of 20 turns the 980 wide content into the 940 of a row. Eight rows need 28 + 8
    // * 130 + 7 * 10 = 1138 of the 1220 high view; a ninth makes it 1278 and the list scrolls.
    rows.padding = {20, 20, 14, 14};
    rows.childAlignment = TextAnchor::UpperCenter;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &RectOf(content);

    // The viewer's own place stays in view under the list.
    GameObject& pinned = Place("Mine", panel, {0.5f, 0.0f}, {0, 120}, {940, 130});
    LeaderboardElement& mine = RowLayout(pinned);
    GameObject& you = Place("You", pinned, {0.0f, 1.0f}, {80, 6}, {140, 40});
    KeyedCaption(you, "leaderboard_you", 30, TextAnchor::MiddleCenter, colors::gold).bold = true;

    auto& generator = panel.AddComponent<LeaderboardGenerator>();
    generator.generateStruct.source = Templates::Get("LeaderboardElement");
    generator.generateStruct.parent = &content.transform();
    generator.mineElement = &mine;
}

void PlayerPopup(GameObject& popups) {
    GameObject* panel = nullptr;
    GameObject& popup = PopupFrame(popups, "PopupProfilePlayer", "profile_player_title", {1020, 1420}, panel);
    auto& player = popup.AddComponent<PopupProfilePlayer>();
    player.table = &TableLayout(*panel, false, 140);
}

void CountryPopup(GameObject& popups) {
    GameObject* panel = nullptr;
    GameObject& popup = PopupFrame(popups, "NationalPopup", "national_title", {1020, 1500}, panel);
    // Seven rows, or 35 countries, take 2 * 12 + 7 * 150 + 6 * 12 = 1146 of the 1300 high view. An
    // eighth row takes it to 1308, so the list scrolls from the 36th country.
    GameObject& cells = Grid(*panel, "Countries", {0.5f, 0.5f}, {0, -60}, {960, 1300}, {150, 150}, 5);
    auto& list = popup.AddComponent<NationalPopup>();
    list.itemStruct.source = Templates::Get("NationalItem");
    list.itemStruct.parent = &cells.transform();
}

}  // namespace

void RegisterProfileAssets() {
    static bool loaded = false;
    if (!loaded) {
        // `loaded` is set only after the file was read, so a failed read is tried again on the
        // next call, while a good one is not repeated.
        if (std::optional<std::string> text = Resources::ReadContentFile("online/sprites.json")) {
            Sprites::LoadLibrary(*text, "online/sprites.json");
            loaded = true;
        }
    }
    // The spelled-out return type matters: without it the lambda would return a GameObject by
    // value instead of a reference to the one just built. The Contains check keeps a second call
    // from registering the name again.
    if (!Templates::Contains("CharacterProfileItem"))
        Templates::Register("CharacterProfileItem", []() -> GameObject& { return CharacterCell(); });
    if (!Templates::Contains("NationalItem"))
        Templates::Register("NationalItem", []() -> GameObject& { return CountryCell(); });
    if (!Templates::Contains("LeaderboardElement"))
        Templates::Register("LeaderboardElement", []() -> GameObject& { return LeaderboardRow(); });
}

void BuildProfileBoards(GameObject& boards, GameObject& popups, GameObject& header, GameObject& rankingTab) {
    RegisterProfileAssets();
    ProfileBoard(boards);
    LeaderboardBoard(boards);
    PlayerPopup(popups);
    CountryPopup(popups);

    GameObject& profile = Place("ButtonProfile", header, {0.0f, 0.5f}, {52, 0}, {96, 96});
    auto& picture = Paint(profile, Color::white, "national_flag_default");
    picture.preserveAspect = true;
    auto& avatar = profile.AddComponent<ProfileAvatar>();
    avatar.defaultIcon = "national_flag_default";
    avatar.image = &picture;
    profile.AddComponent<HeaderProfileButton>().avatar = &avatar;
    profile.AddComponent<Button>().onClick.AddListener(profile, [] {
        // The host is looked up on each tap, and without one the tap does nothing.
        if (Board_UIs* host = Board_UIs::Instance.Get()) host->OpenBoard(BoardProfile::kName);
    });

    // Anchored at 21 percent of the tab's height, so on a tab 1500 high its centre is 315 above
    // the bottom, and it moves with the height of the tab.
    KeyedButton("ButtonLeaderboard", rankingTab, {0.5f, 0.21f}, {0, 0}, {640, 180}, "menu_leaderboard", colors::green, 56)
        .onClick.AddListener(rankingTab, [] {
            if (Board_UIs* host = Board_UIs::Instance.Get()) host->OpenBoard("BoardLeaderboard");
        });
}

}  // namespace content::online
