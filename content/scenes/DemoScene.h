#pragma once
// The small built-in scene the app opens until the game's start-up flow lands: a few shapes moved
// by timed sequences, and one that follows the finger (or the mouse).
namespace content {

inline constexpr const char* kDemoScene = "Demo";
void RegisterDemoScene();

}  // namespace content
