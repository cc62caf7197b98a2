#pragma once
// A car of a follower chain: it stands on its head's trail, size x index behind the head,
// measured on the ground, at its own depth. Its skeleton faces left or right of the hero and its
// body points at the hero, so a train of guns looks at what it guards.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Knot_Head;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Knot_Body : public engine::Behaviour {
public:
    struct Def {
        float size = 1.0f;
        engine::Transform* bodySkeleton = nullptr;
        engine::GameObject* body = nullptr;
    };
    void Apply(const Def& def);

    // Closer than this to its trail point, a car stays where it is and keeps its facing.
    static constexpr float kAtPoint = 0.00001f;

    float size = 1.0f;
    engine::Ref<Knot_Head> head;
    int index = 0;
    // Trail distance behind the head: size x index.
    float distance = 0.0f;
    engine::Ref<engine::Transform> bodySkeleton;
    engine::Ref<engine::GameObject> body;

    void SetTarget(Knot_Head* newHead, int newIndex);
    void DisConnect() { head = nullptr; }
    void LateUpdate() override;
};
