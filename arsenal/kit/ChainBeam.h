#pragma once
// A beam of lightning that runs from a root point to its target and may jump on. Its picture is
// 2.56 units long at scale 1, so it is laid along root -> target at their midpoint with an x scale
// of distance / 2.56 and a height of its own. A hit step hurts the target with the beam's one
// packet and, while jumps are left, moves the beam on to a random accepted target within 4 of its
// midpoint (the same enemy may come again); with none, or no jumps left, the beam switches off.
// So a beam hits at most 1 + spread times. Who calls the hit step (an animation event, a timer)
// is the owner's business.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class ChainBeam : public Base_FindTarget {
public:
    static constexpr float kPictureLength = 2.56f;
    static constexpr float kJumpRange = 4.0f;

    Damager damager;
    // Jumps still allowed.
    int spread = 0;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 root;
    // The picture's y scale (a thick bolt 2, a thin one 1).
    float height = 1.0f;

    engine::Vector2 posCheck() const override;
    float range() const override { return kJumpRange; }

    // From the root's position now (the beam does not follow the root later).
    void Fire(const engine::Transform& rootAt, engine::GameObject& to);
    void Fire(const engine::Vector3& rootPoint, engine::GameObject& to);
    // Lays the beam along root -> target; nothing while it has no target.
    void Place();
    // One hit and maybe one jump.
    void Hit();

    void Update() override { Place(); }
};
