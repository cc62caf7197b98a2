#pragma once
// A connector drawn between two moving points (a tether, a chain of lightning). It is placed
// after the frame's updates so both ends have moved; when its condition fails it tells its owner
// once and leaves play a tenth of a second later.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class Line : public engine::Behaviour {
public:
    static constexpr float kOffDelay = 0.1f;

    struct Def {
        float distanceNode = 0.0f;
    };
    void Apply(const Def& def) { distanceNode = def.distanceNode; }

    // Kept clear at each end, so the line stops at the nodes' edges.
    float distanceNode = 0.0f;
    std::function<engine::Vector3()> from;
    std::function<engine::Vector3()> to;
    std::function<bool()> condition;
    std::function<void()> onDisconnected;
    float z = 0.0f;
    bool active = false;

    void Connect(std::function<engine::Vector3()> from, std::function<engine::Vector3()> to,
                 std::function<bool()> condition = {}, std::function<void()> onDisconnected = {});

    void LateUpdate() override;

private:
    void Place();
};
