/*
 * Stretches one object between two points that are read anew through callbacks. Connect stores the
 * callbacks and places the line at once; after that each LateUpdate tests the condition first,
 * then either places the line again or ends the connection. An empty condition keeps it connected.
 */
#include "battle/projectiles/Line.h"

#include <utility>

#include "core/helpers/Quaternion2D.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Line::Connect(std::function<engine::Vector3()> fromPoint, std::function<engine::Vector3()> toPoint,
                   std::function<bool()> keep, std::function<void()> disconnected) {
    if (!fromPoint || !toPoint) {
        engine::LogError("Line '{}' needs both ends to connect", gameObject().name);
        return;
    }
    from = std::move(fromPoint);
    to = std::move(toPoint);
    condition = std::move(keep);
    onDisconnected = std::move(disconnected);
    // The line keeps its own depth, whatever the depth of its ends.
    z = transform().position().z;
    active = true;
    Place();
}

void Line::LateUpdate() {
    if (!active) return;
    if (condition && !condition()) {
        active = false;
        // Forgotten before it runs, so the owner hears of it once only.
        auto disconnected = std::exchange(onDisconnected, {});
        if (disconnected) disconnected();
        Invoke("off", [this] { gameObject().SetActive(false); }, kOffDelay);
        return;
    }
    Place();
}

void Line::Place() {
    const engine::Vector3 a = from();
    const engine::Vector3 b = to();
    engine::Transform& t = transform();
    t.SetRotation(Quaternion2D::FromToRotation(engine::Vector2::up, engine::Vector2(b.x - a.x, b.y - a.y).normalized()));
    t.SetPosition(engine::Vector3((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, z));
    // Ends at (0, 0) and (3, 4) with distanceNode 0.5 give centre (1.5, 2) and length 5 - 1 = 4.
    t.SetLocalScale(engine::Vector3(1.0f, engine::Vector3::Distance(a, b) - 2.0f * distanceNode, 1.0f));
}
