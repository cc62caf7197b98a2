#pragma once
// The menu scene "GameMenu": a portrait column with the currency counters on top, the tab pages
// (home, heroes, stage map, ranking) and the tab bar below them, the hero, difficulty and shop
// boards, and the menu's popups.
namespace content {

inline constexpr const char* kGameMenuScene = "GameMenu";
void RegisterGameMenuScene();

}  // namespace content
