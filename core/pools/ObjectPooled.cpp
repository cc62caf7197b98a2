#include "core/pools/ObjectPooled.h"

#include "engine/object/GameObject.h"

void ObjectPooled::SetPool(std::shared_ptr<ObjectPool> pool) { *pool_ = std::move(pool); }

void ObjectPooled::PoolObject() {
    const auto& pool = *pool_;
    if (!pool) return;
    if (!*inPool_) {
        pool->idle.push_back(gameObject().Self());
        *inPool_ = true;
    }
    if (!poolOnDisabled) transform().SetParent(nullptr);
}

void ObjectPooled::OnEnable() {
    // Switched back on without a fetch (its parent came back, or someone re-activated it): it is in
    // use again, so its pool must not hand it to a second user.
    if (!*inPool_) return;
    *inPool_ = false;
    if (const auto& pool = *pool_) {
        pool->idle.remove(gameObject().Self());
    }
}

void ObjectPooled::OnDisable() {
    if (poolOnDisabled) PoolObject();
}
