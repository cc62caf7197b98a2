#include "battle/hero/Knot_Body.h"

#include "battle/hero/Knot_Head.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

void Knot_Body::SetTarget(Knot_Head* newHead, int newIndex) {
    head = newHead;
    index = newIndex;
}

void Knot_Body::LateUpdate() {
    const Knot_Head* h = head.Get();
    if (!h || h->points.empty()) return;
    const auto& points = h->points;
    float left = size * static_cast<float>(index);
    engine::Vector3 at = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vector3 step = points[i] - points[i - 1];
        const float length = step.magnitude();
        if (length >= left) {
            at = points[i - 1] + (length > 0.0f ? step * (left / length) : engine::Vector3::zero);
            left = 0.0f;
            break;
        }
        left -= length;
        at = points[i];
    }
    // A car keeps its own depth: the trail gives only where it stands on the ground.
    at.z = transform().position().z;
    transform().SetPosition(at);
}
