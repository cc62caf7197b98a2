#pragma once
// Draws through an SDL_Renderer into a region of the window (the game column), leaving the
// renderer's viewport alone so other drawing into the same window is unaffected. Images are
// uploaded on first use and re-uploaded when their version changes.
//
// Consecutive triangles with the same picture (or none) are held and handed to SDL as one
// submission: a crowd of a few thousand shapes is then a few calls, not one each. Anything that
// changes what the held triangles would draw (a clip, a clear, an upload into a texture they
// use) submits them first, so the picture and its order are as if each had gone alone.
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
    void Flush() override;

    SDL_Renderer* renderer() const { return renderer_; }

    // Off, every FillTriangles goes to SDL at once on its own (the older path, for benches).
    static inline bool batching = true;
    // What reached SDL since the last reset: submissions and vertices.
    struct Counts {
        long submissions = 0;
        long vertices = 0;
    };
    static Counts counts;
    // Drops every uploaded texture (after a device reset, or when many images have gone).
    void ReleaseTextures();

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* TextureFor(const Image& image);
    void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int count);

    SDL_Renderer* renderer_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::map<uint64_t, Uploaded> textures_;
    std::vector<SDL_Vertex> held_;  // triangles not yet handed to SDL, all with `heldTexture_`
    SDL_Texture* heldTexture_ = nullptr;
};

}  // namespace engine
