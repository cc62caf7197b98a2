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

    std::vector<engine::Vector3> points;
    std::vector<engine::Ref<Knot_Body>> knots;

    int countKnot() const { return static_cast<int>(knots.size()); }
    const std::vector<engine::Ref<Knot_Body>>& GetKnots() const { return knots; }
    void AddKnot(engine::GameObject& object);

    void Start() override;
    void LateUpdate() override;
};
