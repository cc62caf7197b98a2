/*
 * Converts bottom-up triangles to SDL vertices and queues them in held_ until Flush sends them as
 * one draw call. The queue has a single texture, heldTexture_, so a different one forces a flush,
 * as do clears, clip changes and uploads. Triangles still queued when a frame ends reach SDL only
 * through a further Flush, so the caller needs one before presenting.
 */
#include "engine/render/SdlTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

SdlTarget::Counts SdlTarget::counts;

namespace {
// Rounds half up as lround does on these non-negative values (the sum is exact in double), at a
// fraction of its cost: four of these run for every vertex of the frame.
Uint8 ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    // Capping before the multiply keeps the result within 255. For example 0.5 gives 127.5, and
    // the added half makes it 128.
    const float x = std::min(v, 1.0f) * 255.0f;
    return static_cast<Uint8>(static_cast<int>(static_cast<double>(x) + 0.5));
}
}  // namespace

SdlTarget::SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    SetRegion(0, 0, w, h);
}

SdlTarget::~SdlTarget() {
    held_.clear();  // the renderer may be going too: nothing more reaches it from here
    ReleaseTextures();
}

// No flush is needed, since held vertices already carry the offset they were queued with. SDL's
// clip rect keeps its old place until SetClipRect or ClearClipRect is called.
void SdlTarget::SetRegion(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void SdlTarget::Clear(const Color& color) {
    if (!renderer_) return;
    Flush();
    // Without blending the colour replaces what is there, alpha included.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    // Within the clip rect, as the software target clears.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Rect area = SDL_RenderIsClipEnabled(renderer_) ? clip : SDL_Rect{x_, y_, width_, height_};
    SDL_RenderFillRect(renderer_, &area);
}

void SdlTarget::SetClipRect(const Rect& pixels) {
    if (!renderer_) return;
    Flush();
    int x0 = static_cast<int>(std::lround(pixels.xMin()));
    int x1 = static_cast<int>(std::lround(pixels.xMax()));
    // Flips to top-down rows: in a region 1920 high, y from 0 to 100 becomes rows 1820 to 1920.
    int top = height_ - static_cast<int>(std::lround(pixels.yMax()));
    int bottom = height_ - static_cast<int>(std::lround(pixels.yMin()));
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, x0, width_);
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom, top, height_);
    SDL_Rect r{x_ + x0, y_ + top, x1 - x0, bottom - top};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlTarget::ClearClipRect() {
    if (!renderer_) return;
    Flush();
    SDL_Rect r{x_, y_, width_, height_};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlTarget::TextureFor(const Image& image) {
    // Indexing adds an empty slot for a new id, which is why a failed creation erases it again.
    Uploaded& slot = textures_[image.id];
    if (slot.texture && slot.version == image.version) return slot.texture;
    // Held triangles may sample this texture as it was.
    Flush();
    // A texture of the same size is kept and only its pixels are replaced; a new size needs a new
    // texture.
    if (slot.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
        if (w != image.width || h != image.height) {
            SDL_DestroyTexture(slot.texture);
            slot.texture = nullptr;
        }
    }
    if (!slot.texture) {
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                         image.height);
        if (!slot.texture) {
            LogErrorOnce("sdl:texture", "Cannot create a texture: {}", SDL_GetError());
            textures_.erase(image.id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(slot.texture, nullptr, image.rgba.data(), image.width * 4);
    slot.version = image.version;
    return slot.texture;
}

void SdlTarget::FillTriangles(std::span<const DrawVertex> vertices, const Image* image) {
    if (!renderer_ || vertices.size() < 3) return;
    SDL_Texture* texture = nullptr;
    if (image) {
        if (image->empty()) return;
        // This may flush, so it must come before the held vertices are counted and extended.
        texture = TextureFor(*image);
        if (!texture) return;
    }
    if (!held_.empty() && (texture != heldTexture_ || !batching)) Flush();
    heldTexture_ = texture;
    // Drops an incomplete last triangle: 7 vertices become 6.
    const size_t count = vertices.size() / 3 * 3;
    const size_t start = held_.size();
    held_.resize(start + count);
    SDL_Vertex* out = held_.data() + start;
    const float x0 = static_cast<float>(x_), top = static_cast<float>(y_) + static_cast<float>(height_);
    for (size_t i = 0; i < count; ++i) {
        const DrawVertex& v = vertices[i];
        out[i].position = SDL_FPoint{x0 + v.position.x, top - v.position.y};
        out[i].color = SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    if (!batching) Flush();
}

void SdlTarget::Flush() {
    if (held_.empty()) return;
    Submit(heldTexture_, held_.data(), static_cast<int>(held_.size()));
    held_.clear();
}

void SdlTarget::Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
    // Set each time because Clear leaves blending off. SDL applies this mode to untextured
    // geometry; textures use the mode given at their creation.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
    ++counts.submissions;
    counts.vertices += count;
}

void SdlTarget::ReleaseTextures() {
    // Held triangles may point at a texture about to be destroyed, so they go first.
    Flush();
    for (auto& [id, slot] : textures_) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    }
    textures_.clear();
}

}  // namespace engine
