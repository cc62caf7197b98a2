#pragma once
// A mover along a polyline at a speed asked anew every frame, so a rocket can slow down, stop or
// back up along its path. The walk stops when the object is switched off and starts again only
// through SetPath.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class PathMovement : public engine::Behaviour {
public:
    // Units per second of scaled time; a negative speed walks back, never before the start.
    std::function<float()> Speed;
    // Added to every point of the path; zero when unset.
    std::function<engine::Vector3()> offset;
    // Each new position, before the object is put there.
    std::function<void(const engine::Vector3&)> onNext;
    std::function<void()> onEnd;
    // Blocking layers, for the owner's own checks along the path: the walk itself is not stopped
    // by anything.
    std::uint32_t layerBlock = 0;
    std::vector<engine::Vector3> points;
    float currentSpeed = 0.0f;
    float currentDistance = 0.0f;
    float maxDistance = 0.0f;

    void SetPath(std::vector<engine::Vector3> points, float startDistance, std::function<void()> callBack = {});
    void Stop();
    engine::Vector3 GetPositionAtDistance(float distance) const;
    float distanceToEnd() const { return maxDistance - currentDistance; }

private:
    static engine::Routine IEWalk(PathMovement* self);
    engine::Vector3 Offset() const { return offset ? offset() : engine::Vector3::zero; }

    std::function<void()> callBack_;
    engine::NotCopied<engine::Coroutine> walk_;
};
