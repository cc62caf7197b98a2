#pragma once
// The parts of the "GameMenu" scene, each laid out in the 1080x1920 column: the tab pages, the
// boards under the board host and the popups under the popup host.
namespace engine {
class GameObject;
}

namespace content::menu {

// The templates the menu makes copies of (hero list entries, hero figures, zone barriers) and the
// menu's sprites and animations. Idempotent.
void RegisterMenuAssets();

engine::GameObject& BuildHomeTab(engine::GameObject& pages);
engine::GameObject& BuildHeroTab(engine::GameObject& pages);
engine::GameObject& BuildMapTab(engine::GameObject& pages);
engine::GameObject& BuildRankingTab(engine::GameObject& pages);

void BuildHeroBoard(engine::GameObject& boards);
void BuildSelectLevelBoard(engine::GameObject& boards);
void BuildShopBoard(engine::GameObject& boards);

// "NoticePopup", "ConfirmPopup", "Description" and the menu's own popups. The zone popup scrolls
// the map given here.
void BuildPopups(engine::GameObject& popups, engine::GameObject& map);

}  // namespace content::menu
