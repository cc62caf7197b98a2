/*
 * Takes the oldest idle copy that still exists, or makes a new one and ties it to the pool.
 */
#include "core/pools/PoolingObject.h"

#include "core/pools/ObjectPooled.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"

engine::GameObject* PoolingObject::GetFromPool(const std::shared_ptr<ObjectPool>& pool,
                                               const engine::TemplateRef& source) {
    if (!pool || !source) return nullptr;
    engine::GameObject* copy = nullptr;
    // A copy destroyed by its user leaves an empty handle behind; it is simply forgotten.
    while (!copy && !pool->idle.empty()) {
        // With idle handles to a destroyed copy, then A, then B, the first is dropped, A is
        // returned and B stays.
        copy = pool->idle.front().Get();
        pool->idle.pop_front();
        if (copy && copy->IsDestroying()) copy = nullptr;
    }
    if (copy) {
        // The flag is cleared before SetActive, or OnEnable would take the copy for one still
        // pooled and search the idle list for it.
        if (auto* pooled = copy->GetComponent<ObjectPooled>()) *pooled->inPool_ = false;
    } else {
        copy = &engine::Instantiate(source);
        auto* pooled = copy->GetComponent<ObjectPooled>();
        if (!pooled) pooled = &copy->AddComponent<ObjectPooled>();
        pooled->SetPool(pool);
        ++pool->made;
        pool->idle.ReserveFor(static_cast<std::size_t>(pool->made));
    }
    copy->transform().SetLocalScale(engine::Vector3::one);
    copy->SetActive(true);
    return copy;
}
