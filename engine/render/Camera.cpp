/*
 * Converts between world space and screen pixels for an orthographic camera, and looks cameras up
 * in the RenderSystem's list. The viewport rect is clamped to the screen and turned into pixels;
 * its aspect and the half height give the half width that both directions of the mapping use.
 * Cameras join the list when they go live and leave it when they stop or are torn down.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera(const Def& def)
    : fitWidth(def.fitWidth),
      rect(def.rect),
      depth(def.depth),
      cullingMask(def.cullingMask),
      backgroundColor(def.backgroundColor),
      clearFlags(def.clearFlags),
      nearClipPlane(def.nearClipPlane),
      farClipPlane(def.farClipPlane),
      id_(def.id),
      size_(def.orthographicSize) {}

Camera* Camera::main() {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs) return nullptr;
    for (Camera* c : rs->cameras()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::all() {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs) return {};
    std::vector<Camera*> out = rs->cameras();
    // Sorts a copy, and stably, so cameras of equal depth keep their order from the RenderSystem's
    // list.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Find(std::string_view id) {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs || id.empty()) return nullptr;
    for (Camera* c : rs->cameras()) {
        if (c->id_ == id) return c;
    }
    return nullptr;
}

float Camera::orthographicSize() const {
    // A positive fitWidth fixes the half width, and the half height follows from the viewport: 8
    // at aspect 2 gives 4.
    if (fitWidth > 0.0f) {
        float a = aspect();
        return a > 0.0f ? fitWidth / a : size_;
    }
    return size_;
}

void Camera::SetOrthographicSize(float size) {
    size_ = size;
    // A positive fitWidth would override size_, so it is cleared for the new size to take effect.
    fitWidth = 0.0f;
}

Rect Camera::pixelRect() const {
    // Edges are clamped one by one, so a rect that overhangs the screen is cropped, not shifted:
    // -0.5 to 0.5 on 800 pixels covers 0 to 400.
    float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    // Undoes position and rotation but not scale, so scaling the camera's object does not zoom the
    // view.
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    Rect px = pixelRect();
    float halfH = orthographicSize();
    float halfW = halfH * aspect();
    if (halfH == 0.0f) return {px.center().x, px.center().y, local.z};
    // Maps -half..half onto the viewport: local y 2.5 with halfH 5 is 0.75 of the height, or 450
    // of 600 pixels.
    return {px.x + (local.x / halfW * 0.5f + 0.5f) * px.width, px.y + (local.y / halfH * 0.5f + 0.5f) * px.height,
            local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform& t = transform();
    Rect px = pixelRect();
    float halfH = orthographicSize();
    float halfW = halfH * aspect();
    // An empty viewport falls back to its middle, which avoids a division by zero.
    float nx = px.width > 0.0f ? (screen.x - px.x) / px.width : 0.5f;
    float ny = px.height > 0.0f ? (screen.y - px.y) / px.height : 0.5f;
    Vector3 local((nx - 0.5f) * 2.0f * halfW, (ny - 0.5f) * 2.0f * halfH, screen.z);
    return t.position() + t.rotation() * local;
}

float Camera::DepthOf(const Vector3& world) const {
    const Transform& t = transform();
    return (Quaternion::Inverse(t.rotation()) * (world - t.position())).z;
}

Affine2 Camera::PixelMapOf(const Matrix4x4& localToWorld) const {
    // The images of the origin and the two unit points fix an affine map. Subtracting o leaves the
    // pure axes, and depth is dropped.
    Vector3 o = WorldToScreenPoint(localToWorld.MultiplyPoint(Vector3(0, 0, 0)));
    Vector3 ex = WorldToScreenPoint(localToWorld.MultiplyPoint(Vector3(1, 0, 0))) - o;
    Vector3 ey = WorldToScreenPoint(localToWorld.MultiplyPoint(Vector3(0, 1, 0))) - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

void Camera::OnLiveChanged(bool live) {
    if (live) {
        RenderSystem::Get().AddCamera(*this);
    } else if (RenderSystem* rs = RenderSystem::Find()) {
        rs->RemoveCamera(*this);
    }
}

void Camera::OnTeardown() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveCamera(*this);
}

}  // namespace engine
