#pragma once
// Everything the game's content registers before the first scene: texts, sound keys, interface
// assets and scenes.
namespace content {

void RegisterGameContent();

}  // namespace content
