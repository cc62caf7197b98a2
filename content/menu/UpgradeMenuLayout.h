#pragma once
// The menu's progression pages, each laid out in the 1080x1920 column: the upgrade tree and the
// vehicles tab, the equipment and drone pages of the hero tab, and their boards.
namespace engine {
class GameObject;
}
class TabHeroMenu;

namespace content::menu {

// Sprites, animations and the templates of the list cells these pages make. Idempotent.
void RegisterUpgradeMenuAssets();

engine::GameObject& BuildUpgradeTab(engine::GameObject& pages);
engine::GameObject& BuildVehiclesTab(engine::GameObject& pages);
// The equipment page (1) and the drone page (2) of the hero tab, with their page buttons.
void BuildHeroTabPages(engine::GameObject& tab, TabHeroMenu& bar, engine::GameObject& pageBar);

void BuildEquipmentBoards(engine::GameObject& boards);
void BuildDroneBoard(engine::GameObject& boards);
void BuildHeroTeamBoard(engine::GameObject& boards);

}  // namespace content::menu
