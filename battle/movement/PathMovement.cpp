/*
 * Walks an object along a list of points by advancing a travelled distance and turning it into a
 * position each frame. SetPath replaces the points and callbacks and starts the coroutine, which
 * ends when the object is close to the last point. Stop ends the walk early without calling
 * callBack_ or onEnd.
 */
#include "battle/movement/PathMovement.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace {
constexpr float kArrival = 0.1f;
}

void PathMovement::SetPath(std::vector<engine::Vector3> path, float startDistance, std::function<void()> callBack) {
    points = std::move(path);
    currentDistance = startDistance;
    callBack_ = std::move(callBack);
    // The old walk is stopped even if the new path is empty. IEWalk reads the last point at once,
    // so it must not start on an empty list.
    Stop();
    if (points.empty()) {
        engine::LogWarning("{}: a path without points", gameObject().Path());
        return;
    }
    *walk_ = StartCoroutine(IEWalk(this));
}

void PathMovement::Stop() { StopCoroutine(*walk_); }

engine::Routine PathMovement::IEWalk(PathMovement* self) {
    self->maxDistance = 0.0f;
    for (std::size_t i = 1; i < self->points.size(); ++i) {
        self->maxDistance += engine::Vector3::Distance(self->points[i - 1], self->points[i]);
    }
    const engine::Vector3 end = self->points.back();
    // The offset is asked for again on each pass, so a moving offset shifts the end point as well.
    while (engine::Vector3::Distance(self->transform().position(), end + self->Offset()) > kArrival) {
        const engine::Vector3 p = self->GetPositionAtDistance(self->currentDistance) + self->Offset();
        self->currentSpeed = self->Speed ? self->Speed() : 0.0f;
        // The new distance takes effect on the next pass. The lower bound of 0 holds a backward
        // walk at the start.
        self->currentDistance =
            std::max(self->currentDistance + engine::Time::deltaTime() * self->currentSpeed, 0.0f);
        if (self->transform().position() != p) {
            if (self->onNext) self->onNext(p);
            self->transform().SetPosition(p);
        }
        co_await engine::NextFrame();
    }
    self->currentSpeed = 0.0f;
    // Copied before the call, since the callback may call SetPath and overwrite callBack_.
    if (std::function<void()> done = self->callBack_) done();
    if (std::function<void()> end = self->onEnd) end();
}

engine::Vector3 PathMovement::GetPositionAtDistance(float distance) const {
    if (points.empty()) return engine::Vector3::zero;
    if (distance <= 0.0f) return points.front();
    float walked = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float segment = engine::Vector3::Distance(points[i - 1], points[i]);
        // Finds the segment that holds the distance. On (0,0), (3,0), (3,4) a distance of 5 passes
        // the first segment of 3 and goes 2 into the second, giving (3,2).
        if (walked + segment >= distance) {
            return engine::Vector3::MoveTowards(points[i - 1], points[i], distance - walked);
        }
        walked += segment;
    }
    return points.back();
}
