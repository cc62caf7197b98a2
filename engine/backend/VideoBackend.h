#pragma once
// Where a frame is drawn. Coordinates are pixels of the game column, origin bottom-left, y up;
// the window backend maps them into its window (with bars). The null backend draws nothing and
// needs no display. The render and UI modules draw through this interface and may extend it.
#include <string_view>
#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawTarget;

class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    // The surface the camera passes paint into, in column pixels; null draws nothing.
    virtual DrawTarget* drawTarget() { return nullptr; }

    virtual bool IsWindow() const { return false; }
    // The game column in pixels.
    virtual Vector2Int size() const = 0;

    virtual void BeginFrame(const Color& clear) { (void)clear; }
    virtual void EndFrame() {}

    virtual void FillRect(const Rect& r, const Color& c) { (void)r, (void)c; }
    virtual void DrawRect(const Rect& r, const Color& c, float thickness = 1.0f) { (void)r, (void)c, (void)thickness; }
    virtual void FillCircle(Vector2 center, float radius, const Color& c) { (void)center, (void)radius, (void)c; }
    virtual void DrawCircle(Vector2 center, float radius, const Color& c, float thickness = 1.0f) {
        (void)center, (void)radius, (void)c, (void)thickness;
    }
    virtual void DrawLine(Vector2 a, Vector2 b, const Color& c, float thickness = 1.0f) {
        (void)a, (void)b, (void)c, (void)thickness;
    }
    // Convex outline, counter-clockwise or clockwise.
    virtual void FillPolygon(const std::vector<Vector2>& points, const Color& c) { (void)points, (void)c; }
    // A placeholder until the text renderer lands: draws a box per glyph in the window backend.
    virtual void DrawText(Vector2 position, std::string_view text, float pixelSize, const Color& c) {
        (void)position, (void)text, (void)pixelSize, (void)c;
    }

    // Window events into the input queue; returns false once the window asks to close.
    virtual bool PollEvents(InputQueue& queue) {
        (void)queue;
        return true;
    }
    virtual bool touchDevicePresent() const { return false; }
};

class NullVideo : public VideoBackend {
public:
    explicit NullVideo(Vector2Int size = {1080, 1920}) : size_(size) {}
    Vector2Int size() const override { return size_; }
    void SetSize(Vector2Int s) { size_ = s; }

private:
    Vector2Int size_;
};

}  // namespace engine
