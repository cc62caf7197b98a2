#include "battle/hero/Knot_Head.h"

#include <algorithm>
#include <cmath>

#include "battle/hero/Knot_Body.h"
#include "battle/run/GamePlay_Data.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

namespace {
constexpr float kStillSqr = 1e-10f;
}  // namespace

void Knot_Head::Start() {
    // The trail's whole room at once: it grows by a point a moving frame until it is full.
    points_.reserve(kMaxPoints + 1);
    lengths_.reserve(kMaxPoints);
    ResetTrail(transform().position());
}

void Knot_Head::ResetTrail(const engine::Vector3& at) {
    points_.assign(1, at);
    lengths_.clear();
    walked_->clear();
}

void Knot_Head::LateUpdate() {
    const engine::Vector3 p = transform().position();
    if (!points_.empty() && (p - points_.front()).sqrMagnitude() < kStillSqr) return;
    if (!points_.empty()) lengths_.insert(lengths_.begin(), GameExtension::GroundDistance(p, points_.front()));
    points_.insert(points_.begin(), p);
    if (points_.size() > kMaxPoints) {
        points_.pop_back();
        lengths_.pop_back();
    }
    walked_->clear();
}

engine::Vector3 Knot_Head::PositionAtDistance(float distance) const {
    if (points_.empty()) return engine::Vector3::zero;
    if (distance <= 0.0f) return points_.front();
    // No length reaches a distance that is not a number.
    if (std::isnan(distance)) return points_.back();
    std::vector<float>& walked = *walked_;
    if (walked.empty()) walked.push_back(0.0f);
    while (walked.size() < points_.size() && !(walked.back() >= distance)) {
        walked.push_back(walked.back() + lengths_[walked.size() - 1]);
    }
    // The sums grow along the trail up to the first that is not a number, so the first that
    // reaches the distance is found by halving; the walk would have stopped at the same one.
    auto end = walked.end();
    if (std::isnan(walked.back())) end = std::find_if(walked.begin(), walked.end(), [](float w) { return std::isnan(w); });
    const auto reached = std::lower_bound(walked.begin() + 1, end, distance);
    if (reached == end) return points_.back();
    const std::size_t i = static_cast<std::size_t>(reached - walked.begin());
    return GameExtension::PointAlongSegment(points_[i - 1], points_[i], distance - walked[i - 1]);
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
