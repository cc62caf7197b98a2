#pragma once
// A scene that shows what the renderers draw: shapes with outlines, a tiled floor, lines, a trail,
// particle bursts, world-space health bars, mirroring, and a screen flash.
namespace content {

inline constexpr const char* kRenderShowcase = "RenderShowcase";
void RegisterRenderShowcase();

}  // namespace content
