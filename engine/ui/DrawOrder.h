#pragma once
// Which graphics are on screen and in what order, shared by the draw pass and the ray casts so a
// pointer always hits what is drawn on top. Canvases that sort on their own (roots and nested
// ones overriding sorting) form groups ordered by sorting order, ties in hierarchy order; inside a
// group graphics follow the hierarchy, later siblings on top.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

namespace ui {

struct SortGroup {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    // Back to front.
    std::vector<Graphic*> graphics;
};

// Back to front. Places every screen-space root canvas first, so poses are current.
std::vector<SortGroup> CollectSortGroups();
// The same without placing first, for a caller that knows nothing moved since the last placement.
std::vector<SortGroup> CollectSortGroupsAsPlaced();
// The same into `out`, whose groups' lists are reused: the pointer casts through the UI every
// frame it moves, and a fresh list per group each time was an allocation a group a frame.
void CollectSortGroupsAsPlaced(std::vector<SortGroup>& out);
// The graphics one sorting canvas draws, back to front: its subtree in hierarchy order, less
// inactive objects, disabled canvases and nested canvases that sort on their own.
void CollectGraphics(Canvas& group, std::vector<Graphic*>& out);
// Every active, enabled root canvas, in hierarchy order.
void ActiveRootCanvases(std::vector<Canvas*>& out);
// Calls f on each of ActiveRootCanvases(), in that order.
void ForEachActiveRootCanvas(const std::function<void(Canvas&)>& f);
// The same canvases in no set order, for placement: a root canvas's placement touches its own
// subtree only, so the order does not matter there, and finding the hierarchy order of every
// canvas twice a frame cost more than placing them.
void RootCanvasesToPlace(std::vector<Canvas*>& out);
void ForEachRootCanvasToPlace(const std::function<void(Canvas&)>& f);
// Brings every root canvas and its rects up to date.
void PlaceCanvases();

}  // namespace ui
}  // namespace engine
