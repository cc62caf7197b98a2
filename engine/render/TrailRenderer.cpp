/*
 * Remembers where a moving object has been and paints it as a tapering strip. Sample drops expired
 * points, then either keeps a new point or moves a loose head to the object. Paint joins the head
 * and the kept points, so it shows the state of the last Sample. Going live adds the trail to the
 * render system; going out of use or teardown removes it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace engine {

TrailRenderer::TrailRenderer(const Def& def)
    : time(def.time),
      startWidth(def.startWidth),
      endWidth(def.endWidth),
      startColor(def.startColor),
      endColor(def.endColor),
      minVertexDistance(def.minVertexDistance),
      emitting(def.emitting) {
    sortingOrder = def.sortingOrder;
    SetSortingLayerName(def.sortingLayer);
}

void TrailRenderer::Clear() {
    points_->clear();
    *hasHead_ = false;
}

int TrailRenderer::positionCount() const { return static_cast<int>(points_->size()) + (*hasHead_ ? 1 : 0); }

void TrailRenderer::Sample() {
    const double now = Time::timeAsDouble();
    auto& pts = *points_;
    // Points are stored oldest first, so the expired ones form a prefix and the scan can stop at
    // the first that is still young.
    size_t expired = 0;
    while (expired < pts.size() && now - pts[expired].born >= time) ++expired;
    pts.erase(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(expired));
    *hasHead_ = false;
    if (!emitting) return;
    Vector3 p = transform().position();
    float moved = pts.empty() ? 0.0f : (p - pts.back().position).magnitude();
    // With a spacing of 0.1, an object 0.04 from the last kept point only moves the head, and at
    // 0.1 it adds a point.
    if (pts.empty() || moved >= minVertexDistance) {
        pts.push_back(Point{p, now});
    } else if (moved > 0.0f) {
        *head_ = p;
        *hasHead_ = true;
    }
}

void TrailRenderer::Paint(RenderContext& context) {
    static std::vector<Vector3> world;
    world.clear();
    // Newest first, so the start width and colour sit at the object.
    if (*hasHead_) world.push_back(*head_);
    for (auto it = points_->rbegin(); it != points_->rend(); ++it) world.push_back(it->position);
    PaintWorldStrip(context, world, startWidth, endWidth, startColor, endColor, shading(), false);
}

void TrailRenderer::OnLiveChanged(bool live) {
    Renderer::OnLiveChanged(live);
    if (live) {
        RenderSystem::Get().AddTrail(*this);
    } else if (RenderSystem* rs = RenderSystem::Find()) {
        rs->RemoveTrail(*this);
    }
}

void TrailRenderer::OnTeardown() {
    Renderer::OnTeardown();
    if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveTrail(*this);
}

}  // namespace engine
