#pragma once
// A homing bullet of a numbered boss move, from its muzzle toward the hero.
class BossAimedShot;
namespace engine {
class Transform;
}

class BossHoming {
public:
    static void Fire(BossAimedShot& move, engine::Transform* muzzle);
};
