#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>

#include "engine/backend/VideoBackend.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/FewSort.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void RemoveKeepingOrder(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// Where an object stands in the hierarchy, as sibling indices from its scene root down; compared
// only between renderers that tie on every other key. Deeper levels than fit are rare enough to
// fall back to creation order.
struct HierarchyKey {
    static constexpr int kLevels = 12;
    std::array<int, kLevels> index{};
    int levels = 0;
    uint64_t creation = 0;
    bool operator<(const HierarchyKey& o) const {
        int n = std::min(levels, o.levels);
        for (int i = 0; i < n; ++i) {
            if (index[static_cast<size_t>(i)] != o.index[static_cast<size_t>(i)]) {
                return index[static_cast<size_t>(i)] < o.index[static_cast<size_t>(i)];
            }
        }
        if (levels != o.levels) return levels < o.levels;
        return creation < o.creation;
    }
};

// Scene roots first, then the persistent ones, looked up by address.
class RootTable {
public:
    void Build() {
        entries_.clear();
        if (!SceneManager::HasCurrent()) return;
        int i = 0;
        for (GameObject* root : SceneManager::Current().active().roots()) entries_.emplace_back(root, i++);
        for (GameObject* root : SceneManager::Current().persistent().roots()) entries_.emplace_back(root, i++);
        std::sort(entries_.begin(), entries_.end());
    }
    int IndexOf(const GameObject* root) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), std::make_pair(root, -1));
        return it != entries_.end() && it->first == root ? it->second : 1 << 30;
    }

private:
    std::vector<std::pair<const GameObject*, int>> entries_;
};

HierarchyKey KeyOf(const Renderer& r, const RootTable& roots) {
    HierarchyKey key;
    key.creation = r.creationIndex();
    const Transform* chain[HierarchyKey::kLevels];
    int depth = 0;
    const Transform* t = &r.transform();
    for (; t && depth < HierarchyKey::kLevels; t = t->parent()) chain[depth++] = t;
    if (t) {
        key.levels = 0;  // too deep: creation order decides
        return key;
    }
    for (int i = depth - 1, level = 0; i >= 0; --i, ++level) {
        const Transform* node = chain[i];
        key.index[static_cast<size_t>(level)] = node->parent() ? node->GetSiblingIndex() : roots.IndexOf(&node->gameObject());
    }
    key.levels = depth;
    return key;
}

}  // namespace

RenderSystem::RenderSystem() : particleQuery_(&RenderSystem::PhysicsParticleOverlap) {}

void RenderSystem::PhysicsParticleOverlap(const Vector2& center, float radius, uint32_t layerMask,
                                          std::vector<GameObject*>& out) {
    static std::vector<Collider2D*> found;
    Physics2D::OverlapCircle(center, radius, ContactFilter2D{.layerMask = layerMask, .useTriggers = false}, found);
    // Colliders come in id order; an object with two colliders is one hit.
    for (Collider2D* c : found) {
        GameObject* obj = &c->gameObject();
        if (std::find(out.begin(), out.end(), obj) == out.end()) out.push_back(obj);
    }
}
namespace {

// Renderers, cameras and particle effects ask for the module on every activation, and a
// runtime's module search is a cast per module; the last answer is kept until its module goes.
Runtime* foundFor = nullptr;
RenderSystem* found = nullptr;

}  // namespace

RenderSystem::~RenderSystem() {
    if (found == this) {
        found = nullptr;
        foundFor = nullptr;
    }
}

RenderSystem& RenderSystem::Get() {
    if (RenderSystem* rs = Find()) return *rs;
    return Runtime::Current()->Module<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    if (rt == foundFor && found) return found;
    RenderSystem* rs = rt->FindModule<RenderSystem>();
    if (rs) {
        foundFor = rt;
        found = rs;
    }
    return rs;
}

void RenderSystem::AddCamera(Camera& camera) {
    if (!camera.id().empty()) {
        for (Camera* c : cameras_) {
            if (c != &camera && c->id() == camera.id()) {
                LogError("A second camera with id \"{}\" ({}) is not used; \"{}\" already belongs to {}", camera.id(),
                         camera.gameObject().Path(), camera.id(), c->gameObject().Path());
                return;
            }
        }
    }
    AddOnce(cameras_, &camera);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->creationIndex() < b->creationIndex(); });
}

void RenderSystem::RemoveCamera(Camera& camera) {
    RemoveKeepingOrder(cameras_, &camera);
    for (Pass& p : passes_) {
        if (p.camera == &camera) p.camera = nullptr;
    }
}

void RenderSystem::AddRenderer(Renderer& r) {
    if (*r.registryIndex_ >= 0) return;
    *r.registryIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&r);
}

void RenderSystem::RemoveRenderer(Renderer& r) {
    int i = *r.registryIndex_;
    if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[static_cast<size_t>(i)] != &r) return;
    // Swap-remove: pooled bullets come and go every frame, and the passes sort anyway.
    Renderer* last = renderers_.back();
    renderers_[static_cast<size_t>(i)] = last;
    *last->registryIndex_ = i;
    renderers_.pop_back();
    *r.registryIndex_ = -1;
    for (Pass& p : passes_) {
        RemoveKeepingOrder(p.drawn, &r);
        std::erase_if(p.items, [&r](const DrawItem& item) { return item.renderer == &r; });
    }
}

void RenderSystem::AddParticleSystem(ParticleSystem& s) {
    if (*s.listed_) return;
    *s.listed_ = true;
    particles_.push_back(&s);
}

void RenderSystem::RemoveParticleSystem(ParticleSystem& s) {
    if (!*s.listed_) return;
    *s.listed_ = false;
    RemoveKeepingOrder(particles_, &s);
}
void RenderSystem::AddTrail(TrailRenderer& t) { AddOnce(trails_, &t); }
void RenderSystem::RemoveTrail(TrailRenderer& t) { RemoveKeepingOrder(trails_, &t); }

void RenderSystem::Animation() {
    // Systems may switch themselves off (stop action) or others (collision messages) on the way.
    // Memory is freed only at the teardown, after this phase, so a system taken off the list on
    // the way is still there to ask.
    static std::vector<ParticleSystem*> snapshot;
    snapshot = particles_;
    for (ParticleSystem* s : snapshot) {
        if (*s->listed_) s->Simulate();
    }
    for (ParticleSystem* s : snapshot) {
        if (*s->listed_) s->DeliverAndFinish();
    }
}

void RenderSystem::GatherPasses() {
    for (Pass& pass : passes_) pass.items.clear();
    // One walk for every camera: the renderers are the cold memory here, the cameras few.
    for (Renderer* r : renderers_) {
        if (!r->IsLive()) continue;
        const int layer = r->gameObject().layer();
        for (Pass& pass : passes_) {
            const Camera& camera = *pass.camera;
            if (!camera.Sees(layer)) continue;
            const float depth = r->DepthFrom(camera);
            if (!camera.InClipRange(depth)) continue;
            pass.items.push_back(DrawItem{r, r->sortingLayerIndex(), r->sortingOrder, depth});
        }
    }
}

void RenderSystem::OrderPass(std::vector<DrawItem>& items, std::vector<Renderer*>& out) {
    // Scratch kept across frames: the output phase allocates nothing once warm.
    static std::vector<std::pair<HierarchyKey, Renderer*>> run;
    static RootTable roots;
    auto primaryLess = [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    };
    std::sort(items.begin(), items.end(), primaryLess);

    // Ties on every key go by hierarchy order, so later siblings draw on top.
    out.clear();
    bool haveRoots = false;
    for (size_t i = 0; i < items.size();) {
        size_t j = i + 1;
        while (j < items.size() && !primaryLess(items[i], items[j])) ++j;
        if (j - i == 1) {
            out.push_back(items[i].renderer);
        } else {
            if (!haveRoots) {
                roots.Build();
                haveRoots = true;
            }
            run.clear();
            for (size_t k = i; k < j; ++k) run.emplace_back(KeyOf(*items[k].renderer, roots), items[k].renderer);
            std::sort(run.begin(), run.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [key, r] : run) out.push_back(r);
        }
        i = j;
    }
}

void RenderSystem::RunPasses(DrawTarget* target) {
    static std::vector<Camera*> order;
    order = cameras_;
    // By depth, equal depths in the order the cameras came.
    SortFewStable(order, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    passes_.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) passes_[i].camera = order[i];
    GatherPasses();
    if (!target) {
        // Nothing draws: what is seen is known without putting it in order.
        for (Pass& pass : passes_) {
            for (const DrawItem& item : pass.items) *item.renderer->drawnFrame_ = outputCount_;
            pass.sorted = false;
        }
        return;
    }
    if (!painter_) painter_ = std::make_unique<Painter>(*target);
    for (Pass& pass : passes_) {
        Camera& cam = *pass.camera;
        OrderPass(pass.items, pass.drawn);
        pass.sorted = true;
        for (Renderer* r : pass.drawn) *r->drawnFrame_ = outputCount_;
        painter_->Retarget(*target);
        Rect viewport = cam.pixelRect();
        target->SetClipRect(viewport);
        if (cam.clearFlags == CameraClearFlags::SolidColor) target->Clear(cam.backgroundColor);
        RenderContext context{*painter_, cam};
        for (Renderer* r : pass.drawn) {
            painter_->SetTransform(Affine2());
            r->Paint(context);
        }
        target->ClearClipRect();
    }
}

void RenderSystem::SettlePasses() const {
    visibilityAsked_ = true;
    if (!passesPending_) return;
    passesPending_ = false;
    // Gathering stamps renderers and fills the passes, which is what answering a question about
    // them needs; the module is not otherwise changed.
    const_cast<RenderSystem*>(this)->RunPasses(nullptr);
}

void RenderSystem::Output() {
    static std::vector<TrailRenderer*> trails;
    trails = trails_;
    for (TrailRenderer* t : trails) t->Sample();
    ++outputCount_;
    Runtime* rt = Runtime::Current();
    DrawTarget* target = rt ? rt->video().drawTarget() : nullptr;
    passesPending_ = !target && !visibilityAsked_ && !gatherEveryHeadlessOutput;
    if (passesPending_) return;
    RunPasses(target);
}

void RenderSystem::DrawFrame(DrawTarget& target) {
    // Re-running a pass outside the output phase must not change what isVisible reports.
    const bool pending = passesPending_;
    std::vector<Pass> kept = passes_;
    std::vector<std::pair<Renderer*, int>> stamps;
    for (Renderer* r : renderers_) stamps.emplace_back(r, *r->drawnFrame_);
    RunPasses(&target);
    passes_ = std::move(kept);
    for (auto& [r, frame] : stamps) *r->drawnFrame_ = frame;
    passesPending_ = pending;
}

Image RenderSystem::RenderFrameImage() {
    SoftwareTarget target(std::max(Screen::width(), 1), std::max(Screen::height(), 1));
    target.Clear(Color::black);
    DrawFrame(target);
    return target.image();
}

bool RenderSystem::SaveFramePng(const std::string& path) { return SaveImagePng(RenderFrameImage(), path); }

bool RenderSystem::DrewInLastOutput(const Renderer& renderer) const {
    SettlePasses();
    return *renderer.drawnFrame_ >= 0 && *renderer.drawnFrame_ == outputCount_;
}

const std::vector<Renderer*>& RenderSystem::DrawnBy(const Camera& camera) const {
    static const std::vector<Renderer*> kNone;
    SettlePasses();
    for (Pass& p : passes_) {
        if (p.camera != &camera) continue;
        if (!p.sorted) {
            OrderPass(p.items, p.drawn);
            p.sorted = true;
        }
        return p.drawn;
    }
    return kNone;
}

}  // namespace engine
