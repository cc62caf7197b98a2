#pragma once
// Stand-ins for "GameMenu" and "GamePlay" until the menu and the stages are built: each holds
// the interface shell, says where the player is, and offers the way to the other.
namespace content {

void RegisterPlaceholderScenes();

}  // namespace content
