/*
 * Fills the shop's sections with the goods of the ShopGoods table and adds the home page's buttons
 * to the shop and the reward boards. BuildShopGoods finds each section by its path, so the shop
 * board has to be built under the same parent first. Each chest, gem pack and gold row gets an
 * item component, which takes its values from the table and pointers to the texts it fills, and
 * whose methods the buttons call. Without the table nothing is added; a section that is not found
 * is logged and skipped while the others are still filled.
 */
#include <string>

#include "content/menu/RewardLayout.h"
#include "content/menu/RewardTables.h"
#include "content/menu/RewardWidgets.h"
#include "core/helpers/TextIcon.h"
#include "core/tables/TableAssets.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "menu/shop/GemShopItem.h"
#include "menu/shop/GoldShopItem.h"
#include "menu/shop/NormalChestShopItem.h"

using namespace engine;

namespace content::menu {
namespace {

// Returns the node that takes a section's goods, for example
// BoardShop/Scroll/Content/SectionGem/Goods, or null after logging. The path repeats the node
// names of the shop board's builder, so renaming one there means changing it here.
GameObject* Goods(GameObject& boards, const char* section) {
    Transform* found = boards.transform().Find(std::string("BoardShop/Scroll/Content/") + section + "/Goods");
    if (!found) LogError("BuildShopGoods: the shop has no section {}", section);
    return found ? &found->gameObject() : nullptr;
}

// Lays out one chest offer: picture, odds and the two buy buttons, and for a normal chest the free
// opening as well. y is the offer's centre measured from the top edge of the goods area, so it is
// negative.
void Chest(GameObject& goods, const ChestGoods& spec, float y) {
    GameObject& offer = Place(spec.name, goods, {0.5f, 1.0f}, {0, y}, {900, 440});
    Paint(offer, colors::row, "menu_button");
    // Both kinds are handled through the base reference from here on. The derived component has
    // further members for the free opening, which are set at the end.
    ChestShopItem& chest = spec.normal ? offer.AddComponent<NormalChestShopItem>() : offer.AddComponent<ChestShopItem>();
    chest.bonus = spec.bonus;
    chest.priceX1 = spec.priceX1;
    chest.priceX10 = spec.priceX10;
    chest.vip = spec.vip;
    GameObject& picture = Place("Chest", offer, {0.0f, 1.0f}, {170, -160}, {260, 220});
    Paint(picture, Color::white, spec.vip ? "chest_vip" : "chest_closed").raycastTarget = false;
    GameObject& odds = Place("Odds", offer, {0.0f, 0.0f}, {170, 70}, {300, 100});
    std::string text;
    static constexpr const char* kRanks[] = {"C", "B", "A", "S", "X", "XS"};
    int total = 0;
    // The percentages act as weights and need not add up to 100, so their sum is taken first and
    // each is shown as its share of it. Weights of 60, 90 and 50 give a total of 200 and read 30%,
    // 45% and 25%.
    for (const BonusChestShop& b : spec.bonus) total += b.percentage;
    for (const BonusChestShop& b : spec.bonus) {
        // Ranks count from 1, so rank 1 reads C and rank 6 reads XS. A rank outside that range
        // gets no label, though its weight is still in the total. The test on the total keeps the
        // division away from zero.
        if (b.rank < 1 || b.rank > 6 || total <= 0) continue;
        text += Format("{0} {1}%  ", kRanks[b.rank - 1], b.percentage * 100 / total);
    }
    Label(odds, text, 30);

    Button& one = MakeButton("ButtonX1", offer, {1.0f, 1.0f}, {-330, -130}, {300, 170}, "", colors::blue, 40);
    // MakeButton puts its caption in a child named "Label", which becomes the item's price text.
    // The result of Find is used at once, so that name has to stay.
    chest.priceTextX1 = one.gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
    // The capture refers to the component on the offer and not to a local of this function, so it
    // still holds after Chest has returned.
    one.onClick.AddListener(chest, [&chest] { chest.BuyX1(); });
    Button& ten = MakeButton("ButtonX10", offer, {1.0f, 1.0f}, {-330, -320}, {300, 170}, "", colors::orange, 40);
    chest.priceTextX10 = ten.gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
    ten.onClick.AddListener(chest, [&chest] { chest.BuyX10(); });
    // Succeeds for the offers made with spec.normal and gives access to the members that the base
    // class lacks.
    if (auto* normal = dynamic_cast<NormalChestShopItem*>(&chest)) {
        normal->timeGetAds = spec.timeGetAds;
        // The free opening stands beside the single one: a video, or the wait left.
        Button& ads = KeyedButton("ButtonOpenByAds", offer, {1.0f, 1.0f}, {-120, -130}, {200, 170}, "menu_free_video",
                                  colors::green, 36);
        ads.onClick.AddListener(*normal, [normal] { normal->OpenWithAds(); });
        normal->buttonOpenByAds = &ads.gameObject();
        // Same place and size as the video button, but created inactive. The item holds both
        // nodes, so one can stand in for the other.
        GameObject& wait = Place("ButtonOpenByGem", offer, {1.0f, 1.0f}, {-120, -130}, {200, 170}, false);
        Paint(wait, colors::grey, "menu_button").raycastTarget = false;
        KeyedCaption(wait, "menu_free_later", 32);
        normal->buttonOpenByGem = &wait;
    }
}

}  // namespace

void BuildShopGoods(GameObject& boards) {
    const ShopGoodsTable* table = TableAssets::Load<ShopGoodsTable>("menu/ShopGoods");
    if (!table) return;
    if (GameObject* goods = Goods(boards, "SectionChest")) {
        // An offer is 440 high, so a centre at -240 leaves 20 above the first one, and steps of
        // 470 leave 30 between offers. Two of them end at 930, within the 950 that the chest
        // section has for its goods.
        float y = -240;
        for (const ChestGoods& spec : table->chests) {
            Chest(*goods, spec, y);
            y -= 470;
        }
    }
    if (GameObject* goods = Goods(boards, "SectionGem")) {
        auto& grid = goods->AddComponent<GridLayoutGroup>();
        // Three cells of 290 with two gaps of 20 make 910, which fits the goods area of 960 with
        // its padding of 10 at either side.
        grid.cellSize = {290, 480};
        grid.spacing = {20, 20};
        grid.padding = {10, 10, 20, 20};
        grid.childAlignment = TextAnchor::UpperCenter;
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        for (const GemGoods& spec : table->gems) {
            // Node takes a size but no position, since the grid places the cell.
            GameObject& cell = Node(ToName(spec.id), *goods, {290, 480});
            Paint(cell, colors::row, "menu_button");
            auto& pack = cell.AddComponent<GemShopItem>();
            pack.id = spec.id;
            pack.bonus = spec.bonus;
            Paint(Place("Icon", cell, {0.5f, 1.0f}, {0, -120}, {160, 160}), Color::white, "gem_icon").raycastTarget = false;
            GameObject& bonus = Place("Bonus", cell, {0.5f, 0.5f}, {0, -40}, {270, 140});
            pack.bonusText = &Label(bonus, "", 48);
            pack.bonusText->bold = true;
            // The badge is created inactive and handed to the pack as saleObj, so it stays hidden
            // until it is activated through that pointer.
            GameObject& sale = Place("Sale", cell, {1.0f, 1.0f}, {-50, -40}, {100, 60}, false);
            Paint(sale, colors::red, "menu_button").raycastTarget = false;
            Caption(sale, "x2", 36).bold = true;
            pack.saleObj = &sale;
            KeyedButton("ButtonClaim", cell, {0.5f, 0.0f}, {0, 70}, {240, 100}, "menu_free", colors::green, 40)
                .onClick.AddListener(pack, [&pack] { pack.Claim(); });
        }
    }
    if (GameObject* goods = Goods(boards, "SectionGold")) {
        auto& column = goods->AddComponent<VerticalLayoutGroup>();
        column.spacing = 24;
        column.padding = {10, 10, 30, 30};
        column.childAlignment = TextAnchor::UpperCenter;
        // Counted by index because the position names the row: the first one is Gold1.
        for (std::size_t i = 0; i < table->golds.size(); ++i) {
            const GoldGoods& spec = table->golds[i];
            GameObject& row = Node("Gold" + std::to_string(i + 1), *goods, {900, 260});
            Paint(row, colors::row, "menu_button");
            auto& offer = row.AddComponent<GoldShopItem>();
            offer.bonus = spec.bonus;
            offer.price = spec.price;
            Paint(Place("Icon", row, {0.0f, 0.5f}, {120, 0}, {150, 150}), Color::white, "gold_icon").raycastTarget = false;
            GameObject& bonus = Place("Bonus", row, {0.0f, 0.5f}, {380, 0}, {300, 120});
            offer.bonusText = &Label(bonus, "", 56, TextAnchor::MiddleLeft);
            offer.bonusText->bold = true;
            Button& buy = MakeButton("ButtonBuy", row, {1.0f, 0.5f}, {-160, 0}, {260, 130}, "", colors::blue, 46);
            offer.priceText = buy.gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
            buy.onClick.AddListener(offer, [&offer] { offer.Buy(); });
        }
    }
}

void BuildRewardButtons(GameObject& home) {
    const struct {
        const char* name;
        const char* key;
        const char* board;
        float x;
        Color color;
    } buttons[] = {
        {"ButtonDailyGift", "menu_daily_gift", "BoardDailyGift", -340, colors::green},
        {"ButtonQuest", "menu_quests", "BoardQuest", 0, colors::blue},
        {"ButtonAdsReward", "menu_ads_reward", "BoardAdsReward", 340, colors::orange},
    };
    for (const auto& b : buttons) {
        // The array is gone by the time a button is pressed, so the lambda takes a copy of the
        // pointer and not a reference to b. The string literal it points to lasts for the whole
        // run.
        const char* board = b.board;
        KeyedButton(b.name, home, {0.5f, 0.2f}, {b.x, 0}, {310, 150}, b.key, b.color, 42)
            .onClick.AddListener(home, [board] { OpenBoard(board); });
    }
    const char* shop = "BoardShop";
    KeyedButton("ButtonShop", home, {0.5f, 0.2f}, {0, -190}, {520, 140}, "menu_shop", colors::gold, 46)
        .onClick.AddListener(home, [shop] { OpenBoard(shop); });
}

}  // namespace content::menu
