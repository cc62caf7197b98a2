#pragma once
// The life-cycle hub on the root of a pooled fighter or projectile. A copy from a pool is set up
// by InitObject after every fetch and taken out of play by DestroyObject; both reach the same
// components in the same order: the object's own first, then each active child's, depth first.
#include <functional>

#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
}

class ObjectInit : public engine::Behaviour {
public:
    struct Def {
        bool initAwake = false;
    };
    void Apply(const Def& def) { initAwake = def.initAwake; }

    // One listener only: assigning replaces the previous one. Called with the object after its
    // clean-up.
    std::function<void(engine::GameObject&)> onDestroyed;
    // Set up once when the object is created, for objects no spawner sets up.
    bool initAwake = false;

    void InitObject();
    // Switches the object off (back to its pool), then cleans up, then tells onDestroyed.
    void DestroyObject();

    void Awake() override;
};
