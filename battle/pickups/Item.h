#pragma once
// The base of every pickup: one pick per life, a short hop away from the collector, then a flight
// to it that speeds up, and the kind's Use on arrival. Pooled: the life ends when the object is
// switched off, and the next life starts clean on enable.
#include <functional>

#include "battle/damage/IPick.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Item : public engine::Behaviour, public IPick {
public:
    // Raised on arrival, before Use; the crate that dropped the item sets it.
    std::function<void(engine::GameObject&)> onUse;
    engine::Ref<engine::Transform> target;
    engine::Vector3 posBounce{};
    bool picked = false;
    bool collect = false;
    float distanceBounce = 1.5f;
    float s = 0.0f;

    void Pick(engine::Transform& target) override;

    void OnEnable() override;
    void Update() override;

protected:
    virtual void Use() = 0;
};
