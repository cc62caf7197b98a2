#pragma once
namespace content {

inline constexpr const char* kGamePlayScene = "GamePlay";

// The play scene: the stage's map, hero and drone, the wave spawners, the cameras, the joystick,
// the HUD, the skill buttons and the in-play boards, laid out for a portrait phone screen.
void RegisterGamePlayScene();

}  // namespace content
