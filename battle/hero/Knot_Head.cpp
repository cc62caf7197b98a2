#include "battle/hero/Knot_Head.h"

#include <algorithm>

#include "battle/hero/Knot_Body.h"
#include "battle/run/GamePlay_Data.h"
#include "engine/object/GameObject.h"

namespace {
constexpr float kStillSqr = 1e-10f;
}  // namespace

void Knot_Head::Start() {
    // The trail's whole room at once: it grows by a point a moving frame until it is full.
    points.reserve(kMaxPoints + 1);
    points.assign(1, transform().position());
}

void Knot_Head::LateUpdate() {
    const engine::Vector3 p = transform().position();
    if (!points.empty() && (p - points.front()).sqrMagnitude() < kStillSqr) return;
    points.insert(points.begin(), p);
    if (points.size() > kMaxPoints) points.pop_back();
}

void Knot_Head::AddKnot(engine::GameObject& object) {
    Knot_Body* body = object.GetComponent<Knot_Body>();
    if (!body) return;
    // The run keeps the car, so it follows the next hero too.
    GamePlay_Data::AddKnotBodys(*body);
    if (std::any_of(knots.begin(), knots.end(), [body](const auto& k) { return k == body; })) return;
    knots.emplace_back(body);
    body->SetTarget(this, countKnot());
}
