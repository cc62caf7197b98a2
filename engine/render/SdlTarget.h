#pragma once
// Draws through an SDL_Renderer into a region of the window (the game column), leaving the
// renderer's viewport alone so other drawing into the same window is unaffected. Images are
// uploaded on first use and re-uploaded when their version changes.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/DrawTarget.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlTarget final : public DrawTarget {
public:
    // The renderer stays the caller's. The target starts as the whole output.
    explicit SdlTarget(SDL_Renderer* renderer);
    ~SdlTarget() override;
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    // The drawn region in renderer pixels, top-left origin: the game column in a wider window.
    // Clearing the clip rect clips to this region.
    void SetRegion(int x, int y, int width, int height);
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(const Color& color) override;
    void SetClipRect(const Rect& pixels) override;
    void ClearClipRect() override;
    void FillTriangles(std::span<const DrawVertex> vertices, const Image* image = nullptr) override;

    SDL_Renderer* renderer() const { return renderer_; }
    // Drops every uploaded texture (after a device reset, or when many images have gone).
    void ReleaseTextures();

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* TextureFor(const Image& image);

    SDL_Renderer* renderer_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::map<uint64_t, Uploaded> textures_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
