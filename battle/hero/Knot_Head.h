#pragma once
// The head of a follower chain: it records its own trail, newest first, and the cars behind it
// walk that trail at their distance.
#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class Knot_Body;

class Knot_Head : public engine::Behaviour {
public:
    // Enough for the longest train the designers build.
    static constexpr std::size_t kMaxPoints = 600;

    std::vector<engine::Ref<Knot_Body>> knots;

    // The trail, newest first.
    const std::vector<engine::Vector3>& points() const { return points_; }
    // Starts the trail again at one point (a chain back in play must not stretch to its old life).
    void ResetTrail(const engine::Vector3& at);
    // GameExtension::GetPositionAtDistance on the trail, without walking it again for every car:
    // the segments' lengths are kept as the trail grows, and their running sums from the head
    // are kept, as far as a car has asked, until the trail next changes.
    engine::Vector3 PositionAtDistance(float distance) const;

    int countKnot() const { return static_cast<int>(knots.size()); }
    const std::vector<engine::Ref<Knot_Body>>& GetKnots() const { return knots; }
    void AddKnot(engine::GameObject& object);

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Vector3> points_;
    // lengths_[i] is the ground length from points_[i] to points_[i + 1].
    std::vector<float> lengths_;
    // walked_[i] is the trail's length from the head to points_[i], summed from the head in
    // order as the walk sums it; filled on demand, emptied whenever the trail changes. Past a
    // length that is not a number every sum is not one, and no car stops there.
    mutable engine::NotCopied<std::vector<float>> walked_;
};
