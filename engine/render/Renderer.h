#pragma once
// The base of everything a camera draws. Sorting, back to front: sorting layer, sorting order,
// distance from the camera (greater first), then hierarchy order.
//
// Other modules draw through this too: derive from Renderer and override Paint (a skeleton cue,
// a canvas); the camera pass then sorts and clips it with the sprites. In Paint, pick the units
// with context.UseLocalSpace / UseScreenSpace and draw with context.painter (shapes, lines,
// images, text) or PaintSprite; override DepthFrom to sort by something other than the object's
// position. Paint runs only in the window or a software frame, never headless, so it must not
// change anything the simulation reads.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace engine {

class Camera;

class Transform;

struct RenderContext {
    Painter& painter;
    const Camera& camera;

    // Painter units become the transform's local units: world units at scale 1, mirrored and
    // turned with the object. PaintSprite, shapes and text then follow the object.
    void UseLocalSpace(const Transform& t);
    // Painter units become screen pixels, origin bottom-left.
    void UseScreenSpace();
    // Whether a box in the painter's current units lands wholly outside the camera's viewport,
    // where nothing it holds could show: a renderer may then skip building its shapes.
    bool OutsideView(const Rect& local) const;
};

class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name draws on "Default", with a warning once per name.
    void SetSortingLayerName(std::string_view name);
    int sortingLayerIndex() const;
    int sortingOrder = 0;

    // This renderer's own copy of its material, made on first access, so changes reach no other
    // renderer.
    Material& material();
    // The material as shared: changes reach every renderer that shares it.
    Material& sharedMaterial() const { return *material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& sharedMaterialPtr() const { return material_; }

    // Overrides for this renderer only; an empty block clears them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    ShadingInputs shading() const { return {material_.get(), block_.isEmpty() ? nullptr : &block_}; }

    // Drawn by some camera in the last output phase.
    bool isVisible() const;

    // Renderers that know their extent skip building shapes that land wholly outside the
    // viewport. Off, every shape is built and the clip drops it (the older path, for benches).
    static inline bool cullOutsideView = true;

    // Distance in front of the camera, for sorting and the clip range; the object's position by
    // default.
    virtual float DepthFrom(const Camera& camera) const;
    // Draws in world units through context.camera; called only when there is a surface.
    virtual void Paint(RenderContext& context) = 0;

protected:
    Renderer();
    Renderer(const Renderer& other);

    void OnLiveChanged(bool live) override;
    void OnTeardown() override;

private:
    friend class RenderSystem;

    std::string sortingLayerName_ = "Default";
    mutable int layerIndex_ = 0;
    mutable int layerVersion_ = -1;
    std::shared_ptr<Material> material_;
    NotCopied<bool> ownsMaterial_;
    MaterialPropertyBlock block_;
    NotCopied<int> registryIndex_;
    NotCopied<int> drawnFrame_;
};

}  // namespace engine
