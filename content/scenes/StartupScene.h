#pragma once
// The first scene: nothing but the start-up flow, the privacy board it may open, and the loading
// screen that takes a new player into stage 1.
namespace content {

inline constexpr const char* kStartupScene = "Startup";
void RegisterStartupScene();

}  // namespace content
