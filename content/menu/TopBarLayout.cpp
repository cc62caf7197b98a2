/*
 * Fills the menu's header with the player panel and three counters, and creates the effect service
 * for the rewards. CounterBox builds a counter and returns its icon. BuildTopBar uses the gold and
 * gem icons twice: to reach the button beside each of them, and as the targets it gives to
 * EffectManager. The counters therefore have to be built before the service is set up.
 */
#include "content/menu/TopBarLayout.h"

#include "content/menu/MenuWidgets.h"
#include "core/rewards/EffectManager.h"
#include "core/ui/GameNotice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/effects/BonusEffect.h"
#include "menu/widgets/AncientCoin.h"
#include "menu/widgets/Gem.h"
#include "menu/widgets/Gold.h"
#include "menu/widgets/PlayerExperience.h"
#include "online/flags/NationalFlag.h"

using namespace engine;

namespace content::menu {
namespace {

// The counters' centres stand 222 apart (-28, 194, 416), so a width of 214 leaves 8 between
// neighbours.
constexpr Vector2 kCounterSize{214, 96};

// A counter with its icon, its value and a button at its right end; the icon is returned, for
// the rewards to fly to.
template <typename Counter>
GameObject& CounterBox(GameObject& header, const char* name, float x, const char* icon, const char* buttonCaption) {
    GameObject& box = Place(name, header, {0.5f, 0.5f}, {x, 0}, kCounterSize);
    Paint(box, colors::panelDark, "menu_button");
    GameObject& picture = Place("Icon", box, {0.0f, 0.5f}, {38, 0}, {60, 60});
    Paint(picture, Color::white, icon).raycastTarget = false;
    // The insets keep the number between the icon, which ends at 38 + 30 = 68 from the left, and
    // the button, which begins 34 + 29 = 63 from the right.
    GameObject& value = Stretch("Value", box, 72, 0, 64, 0);
    Label(value, "0", 38, TextAnchor::MiddleLeft).bold = true;
    // The counter shares its node with the text and is handed no pointer to it, so the two belong
    // together on this node.
    value.AddComponent<Counter>();
    MakeButton("Button", box, {1.0f, 0.5f}, {-34, 0}, {58, 58}, buttonCaption, colors::green, 40);
    return picture;
}

void PlayerPanel(GameObject& header) {
    // The panel starts 253 - 145 = 108 in from the header's left edge, which leaves that end free
    // for the profile button.
    GameObject& panel = Place("PlayerExperience", header, {0.0f, 0.5f}, {253, 0}, {290, 110});
    Paint(panel, colors::panelDark, "menu_button").raycastTarget = false;
    auto& player = panel.AddComponent<PlayerExperience>();
    GameObject& badge = Place("Level", panel, {0.0f, 0.5f}, {46, 0}, {78, 78});
    Paint(badge, colors::blue, "menu_circle").raycastTarget = false;
    player.levelText = &Caption(badge, "1", 38);
    player.levelText->bold = true;
    GameObject& name = Place("Name", panel, {0.0f, 1.0f}, {180, -32}, {150, 46});
    player.playerNameText = &Label(name, "", 28, TextAnchor::MiddleLeft);
    GameObject& flagObj = Place("Flag", panel, {1.0f, 1.0f}, {-26, -32}, {40, 40});
    auto& picture = Paint(flagObj, Color::white, "national_flag_default");
    // Keeps a flag's own proportions within the square node instead of stretching it.
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    auto& flag = flagObj.AddComponent<NationalFlag>();
    flag.icon = &picture;
    player.flag = &flag;
    GameObject& bar = Place("ExpBar", panel, {0.0f, 0.0f}, {186, 30}, {180, 22});
    Paint(bar, colors::row, "menu_button").raycastTarget = false;
    GameObject& fill = Stretch("Fill", bar, 3, 3, 3, 3);
    ui::Image& filled = Paint(fill, colors::green, "square");
    filled.raycastTarget = false;
    // A filled image is drawn only up to its fill amount, so the bar can show progress while its
    // rect keeps its size.
    filled.type = ImageType::Filled;
    filled.fillMethod = FillMethod::Horizontal;
    player.expBar = &filled;
}

}  // namespace

void BuildTopBar(GameObject& header) {
    PlayerPanel(header);
    GameObject& gold = CounterBox<Gold>(header, "Gold", -28, "icon_gold", "+");
    GameObject& gem = CounterBox<Gem>(header, "Gem", 194, "icon_gem", "+");
    CounterBox<AncientCoin>(header, "AncientCoin", 416, "ancient_coin_icon", "i");
    // The icon's parent is its counter's box, so "Button" under it is the one beside this icon.
    // The lookups are used without a test, so the names given in CounterBox must stay in step with
    // them.
    gold.transform().parent()->Find("Button")->gameObject().GetComponent<Button>()->onClick.AddListener(
        header, [] { GameNotice::OpenGoldShop(); });
    gem.transform().parent()->Find("Button")->gameObject().GetComponent<Button>()->onClick.AddListener(
        header, [] { GameNotice::OpenGemShop(); });
    // This counter's icon is not kept, since the effect service gets no target for it, so the
    // button is found by its path from the header.
    header.transform().Find("AncientCoin/Button")->gameObject().GetComponent<Button>()->onClick.AddListener(
        header, [] { AncientCoin::ShowInfo(); });

    // The reward icons are sprites of the interface layer, drawn above the boards and under the
    // popups; their parent stays out of the canvas, whose scale is for the layout's pixels.
    GameObject& effects = GameObject::Create("Effects", {.layer = kUiLayer});
    auto& burst = effects.AddComponent<BE::BonusEffect>();
    burst.speedSeed = {1.2f, 2.2f};
    burst.size = {0.6f, 1.0f};
    auto& manager = effects.AddComponent<EffectManager>();
    manager.goldTrans = gold.transform();
    manager.gemTrans = gem.transform();
    // The same sprites as on the counters, so a reward looks like the counter it flies to.
    manager.goldIcon = "icon_gold";
    manager.gemIcon = "icon_gem";
    manager.bonusEffect = &burst;
}

}  // namespace content::menu
