#pragma once
// What the archers share: an aiming part that turns toward the enemy nearest to the hero and
// tells whether it faces it closely enough to shoot, and a fan of straight shots loosed along
// that part's up axis, the first straight and each later one pushed sideways by a random share
// of its right axis.
#include <cstdint>
#include <functional>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

class Base_FindTarget;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Bow {
public:
    // The weapon's own aim state, written by Track.
    struct Sight {
        engine::Ref<engine::GameObject>& target;
        engine::Vector3& pointAttack;
        bool& lookTarget;
        // +1 the aim point is above the weapon, 0 level, -1 below.
        int& isUp;
    };
    // One frame. Unless `hold` (a shot is under way and its aim point stays frozen) the finder
    // keeps its target or takes the one nearest to the hero, and the aim point follows it. With a
    // target the figure faces it and `arm` eases toward it; without one `arm` eases back to rest.
    static void Track(const Sight& sight, engine::Transform& weapon, Base_FindTarget& finder, engine::GameObject* arm,
                      engine::GameObject* figure, bool hold, float turn);

    struct Volley {
        engine::TemplateRef source{};
        std::uint32_t layerTarget = 0;
        int count = 1;
        // The largest sideways share of the right axis for the shots after the first.
        float spread = kSpread;
    };
    // Each shot aims 2 units out along its direction and starts 0.4 units toward that point.
    // Returns how many shots flew.
    static int Loose(const engine::Transform& arm, const Volley& volley, const std::function<Damager()>& packet);

    static constexpr float kSpread = 0.2f;
    static constexpr float kReach = 2.0f;
    static constexpr float kMuzzle = 0.4f;
};
