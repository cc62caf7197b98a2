/*
 * Keeps one pool per template and lends out copies, found either by template or by a name
 * registered in Awake. The static forms go through Instance to Fetch, which creates the pool on
 * first use and leaves taking or making a copy to PoolingObject. Names work only after Awake has
 * filled dicSource_; templates need no registration.
 */
#include "core/pools/PoolingManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void PoolingManager::Awake() {
    Instance = this;
    for (const auto& source : sources) {
        if (!source) continue;
        auto [it, added] = dicSource_->emplace(source.name(), source);
        // The same template listed twice passes silently; only a different one under a taken name
        // is logged.
        if (!added && !(it->second == source)) {
            engine::LogWarning("PoolingManager on '{}': two templates named '{}'; the first is kept",
                               gameObject().Path(), source.name());
        }
    }
}

void PoolingManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

engine::GameObject* PoolingManager::Fetch(const engine::TemplateRef& source) {
    auto& pool = (*dic_)[source];
    // The pool is shared with the copies made for it, so it outlives this manager while a copy
    // still holds it.
    if (!pool) pool = std::make_shared<ObjectPool>();
    return PoolingObject::GetFromPool(pool, source);
}

engine::TemplateRef PoolingManager::Source(std::string_view name) const {
    auto it = dicSource_->find(name);
    if (it != dicSource_->end()) return it->second;
    engine::LogWarningOnce("pool-name:" + std::string(name), "PoolingManager: no template named '{}' in this scene",
                           name);
    // The empty reference makes GetObjectPooled return null.
    return {};
}

int PoolingManager::CopiesMade(const engine::TemplateRef& source) const {
    // A lookup with [] would add an entry holding a null pool, which CopiesMadeOfAll would then
    // dereference; find adds nothing.
    auto it = dic_->find(source);
    return it == dic_->end() ? 0 : it->second->made;
}

long long PoolingManager::CopiesMadeOfAll() const {
    long long made = 0;
    for (const auto& [source, pool] : *dic_) made += pool->made;
    return made;
}

std::vector<engine::TemplateRef> PoolingManager::PooledTemplates() const {
    std::vector<engine::TemplateRef> sources;
    sources.reserve(dic_->size());
    for (const auto& entry : *dic_) sources.push_back(entry.first);
    return sources;
}

int PoolingManager::IdleCount(const engine::TemplateRef& source) const {
    auto it = dic_->find(source);
    // Handles of copies destroyed while idle are counted until a fetch drops them.
    return it == dic_->end() ? 0 : static_cast<int>(it->second->idle.size());
}

engine::GameObject* PoolingManager::GetObjectPooled(const engine::TemplateRef& source) {
    PoolingManager* manager = Instance.Get();
    if (!manager || !source) return nullptr;
    return manager->Fetch(source);
}

engine::GameObject* PoolingManager::GetObjectPooled(const engine::TemplateRef& source,
                                                    const engine::Vector3& position) {
    engine::GameObject* copy = GetObjectPooled(source);
    // The copy is already active here, so anything that runs on enabling still sees the old
    // position.
    if (copy) copy->transform().SetPosition(position);
    return copy;
}

engine::GameObject* PoolingManager::GetObjectPooled(const engine::TemplateRef& source, engine::Transform* parent) {
    engine::GameObject* copy = GetObjectPooled(source);
    if (!copy) return nullptr;
    engine::Transform& t = copy->transform();
    t.SetParent(parent, true);
    // Scale and position are set after SetParent, as both are relative to the new parent.
    t.SetLocalScale(engine::Vector3::one);
    t.SetLocalPosition(engine::Vector3::zero);
    return copy;
}

engine::GameObject* PoolingManager::GetObjectPooled(std::string_view name) {
    PoolingManager* manager = Instance.Get();
    return manager ? GetObjectPooled(manager->Source(name)) : nullptr;
}

engine::GameObject* PoolingManager::GetObjectPooled(std::string_view name, const engine::Vector3& position) {
    PoolingManager* manager = Instance.Get();
    return manager ? GetObjectPooled(manager->Source(name), position) : nullptr;
}

engine::GameObject* PoolingManager::GetObjectPooled(std::string_view name, engine::Transform* parent) {
    PoolingManager* manager = Instance.Get();
    return manager ? GetObjectPooled(manager->Source(name), parent) : nullptr;
}
