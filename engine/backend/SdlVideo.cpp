/*
 * Opens an SDL window, paints shapes into a centred 9:16 column and turns SDL events into engine
 * input events. Layout computes the column and its offsets, and both directions of mapping depend
 * on them: WX and WY for drawing, FromWindow for pointer positions. Drawing belongs between
 * BeginFrame, which clips to the column, and EndFrame, which lifts the clip and presents. Shapes
 * drawn directly first flush the SdlTarget, so the two ways of drawing keep their order on one
 * renderer.
 */
#include "engine/backend/SdlVideo.h"

#include <SDL.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/SdlTarget.h"

namespace engine {
namespace {

// The two ranges rely on SDL's letter and digit keycodes being consecutive and on Key listing A to
// Z and Alpha0 to Alpha9 in the same order. Reordering that enum breaks the arithmetic. A key
// without a mapping gives None, which PollEvents drops.
Key KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        default: return Key::None;
    }
}

// SDL numbers the middle button before the right one, while the engine uses 0 left, 1 right, 2
// middle. Extra buttons give -1 and are dropped by PollEvents.
int ButtonOf(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

SDL_Color ToSdl(const Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Open(const SdlVideoDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError("no window: SDL video failed to start: {}", SDL_GetError());
        return nullptr;
    }
    // Created only after SDL has started, because the destructor shuts the subsystems down again.
    // From here on each early return lets the destructor release whatever was already made.
    std::unique_ptr<SdlVideo> v(new SdlVideo());
    v->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!v->window_) {
        LogError("no window: {}", SDL_GetError());
        return nullptr;
    }
    uint32_t flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    v->renderer_ = SDL_CreateRenderer(v->window_, -1, flags);
    // The software fallback is requested without the vsync flag, so def.vsync applies only to the
    // first attempt.
    if (!v->renderer_) v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!v->renderer_) {
        LogError("no renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    // Without blending, the alpha of fill colours would be ignored.
    SDL_SetRenderDrawBlendMode(v->renderer_, SDL_BLENDMODE_BLEND);
    v->target_ = std::make_unique<SdlTarget>(v->renderer_);
    v->Layout();
    return v;
}

SdlVideo::~SdlVideo() {
    target_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlVideo::Layout() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // With no usable output size, the last valid column and offsets stay in force.
    if (w <= 0 || h <= 0) return;
    // The widest 9:16 column that fits, centred; bars fill the rest.
    int cw = w, ch = h;
    // Cross-multiplied to compare the aspect ratios in integers. An output of 1920x1080 is wider
    // than 9:16, so the column becomes 607x1080 with offsetX_ 656.
    if (w * 16 > h * 9) {
        cw = h * 9 / 16;
    } else {
        ch = w * 16 / 9;
    }
    column_ = {cw, ch};
    scale_ = 1.0f;
    offsetX_ = (w - cw) / 2;
    offsetY_ = (h - ch) / 2;
    if (target_) target_->SetRegion(offsetX_, offsetY_, cw, ch);
}

DrawTarget* SdlVideo::drawTarget() { return target_.get(); }

// The inverse of WX and WY, preceded by the scaling from points to pixels. With a 540x960 window
// on a 1080x1920 output, the point (270, 240) becomes pixel (540, 480) and returns as (540, 1440).
// Positions over the bars are not clamped, so they can be negative or exceed the column.
Vector2 SdlVideo::FromWindow(float x, float y) const {
    // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
    int ww = 0, wh = 0, rw = 0, rh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &rw, &rh);
    float sx = ww > 0 ? static_cast<float>(rw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(rh) / static_cast<float>(wh) : 1.0f;
    float px = x * sx - static_cast<float>(offsetX_);
    float py = y * sy - static_cast<float>(offsetY_);
    return {px / scale_, static_cast<float>(column_.y) - py / scale_};
}

void SdlVideo::BeginFrame(const Color& clear) {
    target_->Flush();
    Layout();
    // Black covers the whole output first, which is what colours the bars; the clear colour then
    // fills just the column.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect col{offsetX_, offsetY_, column_.x, column_.y};
    SDL_SetRenderDrawColor(renderer_, clear.R8(), clear.G8(), clear.B8(), 255);
    SDL_RenderFillRect(renderer_, &col);
    // Keeps shapes that cross the column's edge off the bars until EndFrame removes the clip.
    SDL_RenderSetClipRect(renderer_, &col);
}

void SdlVideo::EndFrame() {
    // Flushed while the clip is still set and before presenting, so pending target drawing lands
    // in this frame and inside the column.
    target_->Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
}

// Splits the outline into triangles that share its first point, which fills correctly only when
// the outline is convex. A quad gives 2 triangles and 6 vertices. Fewer than 3 points draw
// nothing.
void SdlVideo::Triangles(const std::vector<Vector2>& fan, const Color& c) {
    if (fan.size() < 3) return;
    target_->Flush();  // drawn over what the camera passes drew before it
    std::vector<SDL_Vertex> verts;
    verts.reserve((fan.size() - 2) * 3);
    SDL_Color col = ToSdl(c);
    auto V = [&](const Vector2& p) { return SDL_Vertex{{WX(p.x), WY(p.y)}, col, {0, 0}}; };
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        verts.push_back(V(fan[0]));
        verts.push_back(V(fan[i]));
        verts.push_back(V(fan[i + 1]));
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void SdlVideo::FillRect(const Rect& r, const Color& c) {
    target_->Flush();
    // SDL wants the top-left corner, but r.y is the bottom edge, hence y + height. In a 960-pixel
    // column without bars, y 100 and height 50 give a top of 810.
    SDL_FRect fr{WX(r.x), WY(r.y + r.height), r.width * scale_, r.height * scale_};
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderFillRectF(renderer_, &fr);
}

// The four strips lie inside r, so a thicker border grows inward and the outer size stays the
// same.
void SdlVideo::DrawRect(const Rect& r, const Color& c, float t) {
    FillRect({r.x, r.y, r.width, t}, c);
    FillRect({r.x, r.y + r.height - t, r.width, t}, c);
    FillRect({r.x, r.y, t, r.height}, c);
    FillRect({r.x + r.width - t, r.y, t, r.height}, c);
}

void SdlVideo::FillCircle(Vector2 center, float radius, const Color& c) {
    // One segment per two pixels of radius, held between 12 and 96: radius 100 gives 50, radius 10
    // gives 12.
    int segments = std::max(12, static_cast<int>(radius * scale_ * 0.5f));
    if (segments > 96) segments = 96;
    scratch_.clear();
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        scratch_.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    Triangles(scratch_, c);
}

// Joins 48 separate line quads. The thickness is centred on the radius, half inside and half
// outside, and the last segment ends at a full turn to close the ring.
void SdlVideo::DrawCircle(Vector2 center, float radius, const Color& c, float t) {
    int segments = 48;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        DrawLine({center.x + std::cos(a0) * radius, center.y + std::sin(a0) * radius},
                 {center.x + std::cos(a1) * radius, center.y + std::sin(a1) * radius}, c, t);
    }
}

void SdlVideo::DrawLine(Vector2 a, Vector2 b, const Color& c, float t) {
    Vector2 d = (b - a).normalized();
    // The perpendicular of the direction, scaled to half the thickness, pushes both ends sideways
    // to form a quad.
    Vector2 n = Vector2(-d.y, d.x) * (t * 0.5f);
    Triangles({a + n, b + n, b - n, a - n}, c);
}

void SdlVideo::FillPolygon(const std::vector<Vector2>& points, const Color& c) { Triangles(points, c); }

void SdlVideo::DrawText(Vector2 position, std::string_view text, float pixelSize, const Color& c) {
    float x = position.x;
    // Steps by byte, so a multi-byte UTF-8 character shows as several boxes. At pixelSize 20 each
    // box is 10 wide and 16 high, and the next starts 12 further on.
    for (char ch : text) {
        if (ch != ' ') DrawRect({x, position.y, pixelSize * 0.5f, pixelSize * 0.8f}, c, 1.0f);
        x += pixelSize * 0.6f;
    }
}

// Empties SDL's event queue even after a close request, so input that arrived in the same batch
// still reaches the engine queue. The result is false only for the call that saw the request.
bool SdlVideo::PollEvents(InputQueue& queue) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                // Done at once, so that pointer events later in this batch are mapped with the new
                // column.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Layout();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch itself comes as a finger
                queue.Push(InputEvent::MouseMove(FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = ButtonOf(e.button.button);
                if (b < 0) break;
                Vector2 p = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                queue.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(b, p) : InputEvent::MouseUp(b, p));
                break;
            }
            case SDL_MOUSEWHEEL:
                queue.Push(InputEvent::Wheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // SDL reports finger positions as fractions of the window, so they are scaled to
                // points before FromWindow. A finger at 0.5 in a 540-point window is at 270.
                Vector2 p = FromWindow(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                // SDL finger ids are 64-bit; keeping the low 31 bits yields a non-negative int
                // that stays the same from down to up.
                int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
                if (e.type == SDL_FINGERDOWN) queue.Push(InputEvent::TouchDown(id, p));
                if (e.type == SDL_FINGERMOTION) queue.Push(InputEvent::TouchMove(id, p));
                if (e.type == SDL_FINGERUP) queue.Push(InputEvent::TouchUp(id, p));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped for key events, while repeated characters still arrive as
                // SDL_TEXTINPUT.
                if (e.key.repeat) break;
                Key k = KeyOf(e.key.keysym.sym);
                if (k == Key::None) break;
                queue.Push(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
                break;
            }
            case SDL_TEXTINPUT: queue.Push(InputEvent::Text(e.text.text)); break;
            default: break;
        }
    }
    return open;
}

std::string SdlVideo::rendererName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

bool SdlVideo::touchDevicePresent() const { return SDL_GetNumTouchDevices() > 0; }

}  // namespace engine
