#pragma once
// A phone-sized screen with one of every UI control, for looking at the toolkit in the window and
// for driving it headless: a header with a coin counter, a rich-text label, buttons (one locked),
// a toggle group, a slider, a name field, filled and greyed images and a scrolling quest list.
namespace content {

inline constexpr const char* kUiShowcaseScene = "UiShowcase";
void RegisterUiShowcaseScene();

}  // namespace content
