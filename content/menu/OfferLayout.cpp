/*
 * Builds the boards for the drone, equipment and hero offers and the rating request. For each one
 * BuildOfferBoards gets a framed panel, puts the board component on the panel's parent and hands
 * it the texts, pictures or cell source it works with; the button at the bottom calls back into
 * that component. Bonuses, drones and heroes come from the offers table. Without the table no hero
 * board is built and the drone board keeps its default bonuses and gets no drones, while the
 * equipment and rating boards are built just the same.
 */
#include <string>

#include "content/menu/MenuBindings.h"
#include "content/menu/RewardLayout.h"
#include "content/menu/RewardTables.h"
#include "content/menu/RewardWidgets.h"
#include "core/helpers/TextIcon.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/offers/BoardRate.h"
#include "menu/offers/BoardSaleDrone.h"
#include "menu/offers/BoardSaleEquipment.h"
#include "menu/offers/BoardSaleHero.h"
#include "menu/offers/SaleEquipmentPreview.h"

using namespace engine;

namespace content::menu {
namespace {

// BoardFrame hands back the inner panel, but the component belongs on the board object directly
// above it. This holds only while the panel is an immediate child of the board.
GameObject& BoardOf(GameObject& panel) { return panel.transform().parent()->gameObject(); }

// The bonus line under an offer: "+200 <gem>  +3,000 <gold>".
Text& BonusLine(GameObject& panel, int gems, int gold, float y) {
    GameObject& line = Place("Bonus", panel, {0.5f, 0.0f}, {0, y}, {900, 90});
    Paint(line, colors::panelDark, "menu_button").raycastTarget = false;
    return Label(line, Format("+{0:0,0} {1}   +{2:0,0} {3}", gems, TextIcon::gem, gold, TextIcon::gold), 50);
}

template <typename Board>
Button& ClaimButton(GameObject& panel, Board& board, const char* key = "menu_claim_offer") {
    Button& claim = KeyedButton("ButtonClaim", panel, {0.5f, 0.0f}, {0, 110}, {520, 150}, key, colors::green, 54);
    // The lambda holds a reference to the board, which sits on an ancestor of this button, so the
    // two belong to one tree. As a template, this accepts a board type with a Claim method and
    // needs no common base.
    claim.onClick.AddListener(board, [&board] { board.Claim(); });
    return claim;
}

GameObject& SalePiece() {
    GameObject& cell = GameObject::Create("SaleEquipmentPreview", {.layer = kUiLayer, .rect = true});
    // Has to agree with the grid's cellSize in BuildOfferBoards, because the children below are
    // placed for a cell of 260 by 300.
    RectOf(cell).SetSizeDelta({260, 300});
    Paint(cell, colors::row, "menu_button");
    cell.AddComponent<EquipmentPreview>();
    auto& piece = cell.AddComponent<SaleEquipmentPreview>();
    GameObject& count = Place("Count", cell, {1.0f, 0.0f}, {-40, 40}, {70, 60});
    piece.countText = &Label(count, "1", 36);
    GameObject& rank = Place("Rank", cell, {0.5f, 0.5f}, {0, 20}, {220, 200});
    piece.rankText = &Label(rank, "", 56, TextAnchor::MiddleCenter, colors::gold);
    piece.rankText->bold = true;
    // SaleEquipmentPreview is on the cell while the button is a child, and ButtonCall searches
    // only the button's own object, hence ParentCall. The wiring is a component and not a listener
    // added here because copies of a template start with no click listeners.
    MakeButton("ButtonInfo", cell, {0.0f, 1.0f}, {40, -40}, {64, 64}, "i", colors::blue, 40)
        .gameObject().AddComponent<ParentCall<SaleEquipmentPreview, &SaleEquipmentPreview::ShowInfo>>();
    return cell;
}

// The make function decides which concrete component is added; everything after that works through
// the BoardSaleHero base, so the hero boards share one layout.
void HeroOfferBoard(GameObject& boards, const HeroOffer& offer, BoardSaleHero& (*make)(GameObject&)) {
    // The board takes its object name from the table entry, and BuildOfferButtons opens the hero
    // boards by these same names.
    GameObject& panel = BoardFrame(boards, offer.board.c_str(), "menu_hero_offer", {1000, 1400});
    BoardSaleHero& board = make(BoardOf(panel));
    board.database = TableAssets::Load<HeroDatabase>(offer.hero);
    board.gemBonus = offer.gemBonus;
    board.goldBonus = offer.goldBonus;
    GameObject& avatar = Place("Avatar", panel, {0.5f, 1.0f}, {0, -330}, {300, 300});
    board.avatar = &Paint(avatar, Color::white, "icon_hero_andor");
    board.avatar->raycastTarget = false;
    GameObject& name = Place("HeroName", panel, {0.5f, 1.0f}, {0, -540}, {800, 90});
    board.heroNametext = &Label(name, "", 64, TextAnchor::MiddleCenter, colors::gold);
    board.heroNametext->bold = true;
    GameObject& skill = Place("SkillIcon", panel, {0.0f, 1.0f}, {150, -700}, {140, 140});
    board.skillImage = &Paint(skill, Color::white, "icon_skill_andor");
    GameObject& describe = Place("Describe", panel, {0.5f, 1.0f}, {90, -700}, {640, 200});
    board.describeText = &Label(describe, "", 36, TextAnchor::MiddleLeft);
    GameObject& gems = Place("Gem", panel, {0.5f, 0.0f}, {-200, 330}, {320, 90});
    Paint(Place("Icon", gems, {0.0f, 0.5f}, {40, 0}, {80, 80}), Color::white, "gem_icon").raycastTarget = false;
    // The icon is 80 wide with its centre at 40, so it covers 0 to 80. The inset of 90 starts the
    // number 10 units after it and leaves 320 - 90 = 230 for the digits.
    board.gemText = &Label(Stretch("Value", gems, 90), "0", 50, TextAnchor::MiddleLeft);
    GameObject& gold = Place("Gold", panel, {0.5f, 0.0f}, {200, 330}, {320, 90});
    Paint(Place("Icon", gold, {0.0f, 0.5f}, {40, 0}, {80, 80}), Color::white, "gold_icon").raycastTarget = false;
    board.goldText = &Label(Stretch("Value", gold, 90), "0", 50, TextAnchor::MiddleLeft);
    // Measured from the panel's bottom, this line covers 195 to 265. It fits between the claim
    // button, which ends at 185, and the gem and gold amounts, which start at 285; moving one of
    // them means checking the others.
    GameObject& free = Place("Free", panel, {0.5f, 0.0f}, {0, 230}, {800, 70});
    KeyedCaption(free, "menu_offer_free", 40, TextAnchor::MiddleCenter, colors::green);
    ClaimButton(panel, board);
}

// Gives each board type a function with the same signature, so its address can be passed to
// HeroOfferBoard as make.
template <typename Board>
BoardSaleHero& Make(GameObject& o) {
    return o.AddComponent<Board>();
}

}  // namespace

void BuildOfferBoards(GameObject& boards) {
    const OffersTable* table = TableAssets::Load<OffersTable>("menu/Offers");
    // Must come before the equipment board, which fetches this template by name. The check keeps a
    // second build of the menu from registering it again.
    if (!Templates::Contains("SaleEquipmentPreview")) {
        Templates::Register("SaleEquipmentPreview", []() -> GameObject& { return SalePiece(); });
    }

    // The drone.
    {
        GameObject& panel = BoardFrame(boards, "BoardSaleDrone", "menu_drone_offer", {1000, 1300});
        auto& board = BoardOf(panel).AddComponent<BoardSaleDrone>();
        if (table) {
            for (const std::string& name : table->drones) {
                // A name whose database does not load is skipped, so the list holds no null
                // entries and keeps the table's order for the rest.
                if (DroneDatabase* drone = TableAssets::Load<DroneDatabase>(name)) board.databases.push_back(drone);
            }
            board.gemBonus = table->droneGemBonus;
            board.goldBonus = table->droneGoldBonus;
        }
        GameObject& picture = Place("Drone", panel, {0.5f, 1.0f}, {0, -330}, {300, 300});
        Paint(picture, colors::blue, "menu_circle").raycastTarget = false;
        GameObject& describe = Place("Describe", panel, {0.5f, 1.0f}, {0, -620}, {860, 240});
        board.describeText = &Label(describe, "", 40);
        // The line's text is formatted once, here, so it has to follow the assignments from the
        // table; bonuses changed later would not show.
        BonusLine(panel, board.gemBonus, board.goldBonus, 330);
        ClaimButton(panel, board);
    }

    // The equipment.
    {
        GameObject& panel = BoardFrame(boards, "BoardSaleEquipment", "menu_equipment_offer", {1000, 1300});
        auto& board = BoardOf(panel).AddComponent<BoardSaleEquipment>();
        GameObject& cells = Place("Pieces", panel, {0.5f, 1.0f}, {0, -520}, {900, 640});
        // Three columns take 3 * 260 + 2 * 30 = 840 of the 900 width, and two rows take 2 * 300 +
        // 30 = 630 of the 640 height. Six pieces therefore fit, and a seventh would start a row
        // outside the area.
        auto& grid = cells.AddComponent<GridLayoutGroup>();
        grid.cellSize = {260, 300};
        grid.spacing = {30, 30};
        grid.childAlignment = TextAnchor::MiddleCenter;
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        // The board receives a parent and a template in place of finished cells, so the grid is
        // empty when the layout is done.
        board.elementStruct.parent = &cells.transform();
        board.elementStruct.source = Templates::Get("SaleEquipmentPreview");
        GameObject& free = Place("Free", panel, {0.5f, 0.0f}, {0, 280}, {800, 70});
        KeyedCaption(free, "menu_offer_free", 40, TextAnchor::MiddleCenter, colors::green);
        ClaimButton(panel, board);
    }

    if (table) {
        for (const HeroOffer& offer : table->heroes) {
            // A template argument cannot be picked from a string at run time, so each board name
            // has its own branch. An entry with another name builds nothing, and a new hero offer
            // needs a branch here as well as a table row.
            if (offer.board == "BoardSaleHeroMegan") HeroOfferBoard(boards, offer, &Make<BoardSaleHeroMegan>);
            else if (offer.board == "BoardSaleHeroCelen") HeroOfferBoard(boards, offer, &Make<BoardSaleHeroCelen>);
            else if (offer.board == "BoardSaleHeroKanika") HeroOfferBoard(boards, offer, &Make<BoardSaleHeroKanika>);
        }
    }

    // The rating request.
    {
        GameObject& panel = BoardFrame(boards, "BoardRate", "menu_rate_title", {960, 800});
        auto& board = BoardOf(panel).AddComponent<BoardRate>();
        GameObject& describe = Place("Describe", panel, {0.5f, 0.5f}, {0, 60}, {860, 260});
        KeyedCaption(describe, "menu_rate_describe", 44);
        // Wired like the claim buttons, with the board held by reference, but written out because
        // the method called is Rate and not Claim.
        KeyedButton("ButtonRate", panel, {0.5f, 0.0f}, {0, 110}, {520, 150}, "menu_rate", colors::green, 54)
            .onClick.AddListener(board, [&board] { board.Rate(); });
    }
}

}  // namespace content::menu
