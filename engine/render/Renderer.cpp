/*
 * Ties a renderer's life to the render module's list and resolves the state its passes read. Going
 * live adds it; going off, teardown and destruction each take it off, and a repeat removal does
 * nothing because the index is then -1. The layer index and the private material are worked out on
 * first use.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void RenderContext::UseLocalSpace(const Transform& t) { painter.SetTransform(camera.PixelMapOf(t.localToWorldMatrix())); }

void RenderContext::UseScreenSpace() { painter.SetTransform(Affine2()); }

// Takes the bounds of all four mapped corners, since a turned or mirrored box can have any corner
// outermost. With a view starting at x = 0, a box ending at -0.5 is kept and one ending at -2 is
// skipped.
bool RenderContext::OutsideView(const Rect& local) const {
    const Affine2& m = painter.transform();
    const Vector2 corners[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                                m.Apply({local.xMin(), local.yMax()}), m.Apply({local.xMax(), local.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = Vector2::Min(lo, c);
        hi = Vector2::Max(hi, c);
    }
    // A pixel of slack, so a shape that only grazes the edge is still drawn.
    const Rect view = camera.pixelRect();
    return hi.x < view.xMin() - 1.0f || lo.x > view.xMax() + 1.0f || hi.y < view.yMin() - 1.0f ||
           lo.y > view.yMax() + 1.0f;
}

Renderer::Renderer() : material_(Material::DefaultSprite()) {
    *registryIndex_ = -1;
    *drawnFrame_ = -1;
}

// The copy starts unlisted: with the source's index, AddRenderer would take it as already added
// and never list it.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      sortingLayerName_(other.sortingLayerName_),
      material_(other.material_),
      block_(other.block_) {
    *registryIndex_ = -1;
    *drawnFrame_ = -1;
}

Renderer::~Renderer() {
    if (*registryIndex_ >= 0) {
        if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveRenderer(*this);
    }
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    // Forces the next sortingLayerIndex() to look the name up again.
    layerVersion_ = -1;
}

int Renderer::sortingLayerIndex() const {
    // Looks the name up only when the layers' version moves, as every pass asks for this index.
    if (layerVersion_ != SortingLayers::version()) {
        layerVersion_ = SortingLayers::version();
        int i = SortingLayers::IndexOf(sortingLayerName_);
        if (i < 0) {
            LogWarningOnce(fmt::format("sorting-layer:{}", sortingLayerName_),
                           "Unknown sorting layer \"{}\"; drawing on Default", sortingLayerName_);
            i = SortingLayers::IndexOf("Default");
        }
        layerIndex_ = i;
    }
    return layerIndex_;
}

Material& Renderer::material() {
    if (!*ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        *ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Null falls back to the default, so material_ can be dereferenced without a check.
    material_ = material ? std::move(material) : Material::DefaultSprite();
    *ownsMaterial_ = false;
}

bool Renderer::isVisible() const {
    RenderSystem* rs = RenderSystem::Find();
    return rs && rs->DrewInLastOutput(*this);
}

float Renderer::DepthFrom(const Camera& camera) const { return camera.DepthOf(transform().position()); }

void Renderer::OnLiveChanged(bool live) {
    if (live) {
        RenderSystem::Get().AddRenderer(*this);
    } else if (RenderSystem* rs = RenderSystem::Find()) {
        // Find, unlike Get, does not make a module just to leave it.
        rs->RemoveRenderer(*this);
    }
}

void Renderer::OnTeardown() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->RemoveRenderer(*this);
}

}  // namespace engine
