#pragma once
// The SDL2 window: resizable, drawing the game as a 9:16 column centred with bars, through the
// SDL renderer. Mouse and touch events come out with y flipped to bottom-up, in column pixels.
#include <memory>
#include <string>

#include "engine/backend/VideoBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlTarget;

struct SdlVideoDef {
    std::string title = "Game";
    int width = 540;
    int height = 960;
    bool vsync = true;
};

class SdlVideo : public VideoBackend {
public:
    // Null (with an error logged) when no window can be opened.
    static std::unique_ptr<SdlVideo> Open(const SdlVideoDef& def = {});
    ~SdlVideo() override;

    bool IsWindow() const override { return true; }
    DrawTarget* drawTarget() override;
    Vector2Int size() const override { return column_; }

    void BeginFrame(const Color& clear) override;
    void EndFrame() override;
    void FillRect(const Rect& r, const Color& c) override;
    void DrawRect(const Rect& r, const Color& c, float thickness) override;
    void FillCircle(Vector2 center, float radius, const Color& c) override;
    void DrawCircle(Vector2 center, float radius, const Color& c, float thickness) override;
    void DrawLine(Vector2 a, Vector2 b, const Color& c, float thickness) override;
    void FillPolygon(const std::vector<Vector2>& points, const Color& c) override;
    void DrawText(Vector2 position, std::string_view text, float pixelSize, const Color& c) override;
    bool PollEvents(InputQueue& queue) override;
    bool touchDevicePresent() const override;
    // The SDL render driver drawing the window ("opengl", "opengles2", "software", ...).
    std::string rendererName() const;

private:
    SdlVideo() = default;
    void Layout();
    // Column pixels (bottom-up) to window pixels (top-down).
    float WX(float x) const { return static_cast<float>(offsetX_) + x * scale_; }
    float WY(float y) const { return static_cast<float>(offsetY_) + (static_cast<float>(column_.y) - y) * scale_; }
    Vector2 FromWindow(float x, float y) const;
    void Triangles(const std::vector<Vector2>& fan, const Color& c);

    std::unique_ptr<SdlTarget> target_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Vector2Int column_{540, 960};
    int offsetX_ = 0, offsetY_ = 0;
    float scale_ = 1.0f;
    std::vector<Vector2> scratch_;
};

}  // namespace engine
