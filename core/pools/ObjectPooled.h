#pragma once
// Marks a copy as belonging to a pool. Switching the copy off (itself or any parent) puts it back,
// so users never hand copies back by hand; nothing is ever destroyed to free it.
#include <memory>

#include "core/pools/PoolingObject.h"
#include "engine/object/Behaviour.h"

class ObjectPooled : public engine::Behaviour {
public:
    struct Def {
        bool poolOnDisabled = true;
    };
    void Apply(const Def& def) { poolOnDisabled = def.poolOnDisabled; }

    // Off for copies that must leave their parent when they go back (PoolObject detaches them);
    // those are returned by an explicit PoolObject, not by switching off.
    bool poolOnDisabled = true;

    void SetPool(std::shared_ptr<ObjectPool> pool);
    const std::shared_ptr<ObjectPool>& pool() const { return *pool_; }
    // Puts the object at the end of its pool unless it is already there.
    void PoolObject();
    bool inPool() const { return *inPool_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PoolingObject;

    // A copy of a pooled copy (Instantiate of a live object) belongs to no pool until given one.
    engine::NotCopied<std::shared_ptr<ObjectPool>> pool_;
    engine::NotCopied<bool> inPool_;
};
