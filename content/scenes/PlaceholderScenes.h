#pragma once
// A stand-in for "GamePlay" until the stages are built: it holds the interface shell, says where
// the player is, and offers the way back to the menu.
namespace content {

void RegisterPlaceholderScenes();

}  // namespace content
