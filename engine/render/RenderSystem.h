#pragma once
// The rendering module: keeps the live cameras and renderers, advances particles in the
// animation phase, and in the output phase samples trails and runs each camera's pass into the
// video backend's draw target. Without one (headless) nothing is painted, and since nothing in
// the simulation reads back from rendering, the passes are not even gathered until something
// asks what they saw (isVisible, DrawnBy): the first question gathers the last output phase's
// passes from the state as it stands then, and from then on every output phase gathers them as
// the window does, so a test that asks between frames sees what that output phase would draw.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/runtime/RuntimeModule.h"

namespace engine {

class Camera;
class DrawTarget;
class GameObject;
class Painter;
class ParticleSystem;
class Renderer;
class TrailRenderer;

// Finds the objects a particle of the given world radius touches, each once, in a defined order.
// By default the physics world answers, with solid colliders only (triggers take no particle hits).
using ParticleOverlapQuery =
    std::function<void(const Vector2& center, float radius, uint32_t layerMask, std::vector<GameObject*>& out)>;

class RenderSystem final : public RuntimeModule {
public:
    RenderSystem();
    // The physics overlap the collision module uses unless a test plugs in its own.
    static void PhysicsParticleOverlap(const Vector2& center, float radius, uint32_t layerMask,
                                       std::vector<GameObject*>& out);
    ~RenderSystem() override;

    // The current runtime's module, made on first use.
    static RenderSystem& Get();
    // Null when there is no runtime or the module was never made.
    static RenderSystem* Find();

    int ModuleOrder() const override { return 600; }
    const char* ModuleName() const override { return "render"; }
    void Animation() override;
    void Output() override;

    void SetParticleOverlapQuery(ParticleOverlapQuery query) { particleQuery_ = std::move(query); }
    const ParticleOverlapQuery& particleOverlapQuery() const { return particleQuery_; }

    // Draws what every camera sees now into `target`, as the output phase does.
    void DrawFrame(DrawTarget& target);
    // A software frame of the current state at the screen size: failure evidence.
    Image RenderFrameImage();
    bool SaveFramePng(const std::string& path);

    // The renderers the last output phase drew for a camera, back to front. Valid until the
    // next output phase or teardown.
    const std::vector<Renderer*>& DrawnBy(const Camera& camera) const;
    int outputCount() const { return outputCount_; }
    // Whether `renderer` was drawn by some camera in the last output phase.
    bool DrewInLastOutput(const Renderer& renderer) const;

    // The older headless path: every output phase gathers its passes whether or not anything
    // asks, so a bench can print the cost before and after in one run.
    static inline bool gatherEveryHeadlessOutput = false;

    const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddParticleSystem(ParticleSystem& system);
    // Counts the particle plays of this run: a play's visual stream is seeded from its place in
    // that count, which the same gameplay repeats exactly, while object handles depend on what
    // earlier runs of the process left in the registry.
    uint64_t NextParticlePlay() { return ++particlePlays_; }
    void RemoveParticleSystem(ParticleSystem& system);
    void AddTrail(TrailRenderer& trail);
    void RemoveTrail(TrailRenderer& trail);

private:
    uint64_t particlePlays_ = 0;
    struct DrawItem {
        Renderer* renderer;
        int layer;
        int order;
        float depth;
    };
    struct Pass {
        Camera* camera = nullptr;
        std::vector<Renderer*> drawn;  // in drawing order once `sorted`
        std::vector<DrawItem> items;   // what `drawn` is sorted from while it is not
        bool sorted = true;
    };
    // What each pass's camera sees, with the keys it is drawn by, in one walk of the renderers.
    void GatherPasses();
    // Puts the gathered items in drawing order.
    static void OrderPass(std::vector<DrawItem>& items, std::vector<Renderer*>& out);
    void RunPasses(DrawTarget* target);
    // Gathers the passes of a headless output phase that nothing has asked about yet.
    void SettlePasses() const;

    std::vector<Camera*> cameras_;  // creation order
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TrailRenderer*> trails_;
    // Without a target nothing is drawn, so a pass is only put in order when DrawnBy asks.
    mutable std::vector<Pass> passes_;
    ParticleOverlapQuery particleQuery_;
    std::unique_ptr<Painter> painter_;
    int outputCount_ = 0;
    bool drawing_ = false;
    // Headless: the last output phase's passes are not gathered yet.
    mutable bool passesPending_ = false;
    // Something has asked what the passes saw, so headless output phases gather them.
    mutable bool visibilityAsked_ = false;
};

}  // namespace engine
