#pragma once
// The base of the stationary allies (a turret planted beside the hero): a fixed rhythm of its
// own, a search of its own, and packets of a fixed damage that no upgrade or critical roll
// changes. From set-up it looks for a random target within `Range` on every pass; with one it
// attacks and waits `TimeAttack`, without one it looks again after 0.1 s. Its `body` eases its up
// axis toward the target after every frame's updates and keeps its rotation when there is none.
#include "arsenal/kit/Ally_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Ally_Attack : public engine::Behaviour, public IObjectInit, public IObjectDestroyed {
public:
    static constexpr float kLookAgain = 0.1f;
    static constexpr float kTurnFactor = 10.0f;

    engine::Ref<engine::Transform> body;
    engine::Ref<Ally_FindTarget> findTarget;
    engine::Ref<engine::GameObject> target;
    float TimeAttack = 1.0f;
    float Damage = 1000.0f;
    float Range = 5.0f;

    void OnObjectInited() override;
    void OnObjectDestroyed() override {}
    virtual float timeAttack() const { return TimeAttack; }
    virtual Damager damager() { return Damager{.damage = Damage, .taker = this}; }
    virtual void Attack(engine::GameObject& at) = 0;
    float range() const { return Range; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

protected:
    Ally_Attack() = default;
    // A copy keeps its own body (the reference follows the copy); the search and the target are
    // its own once it runs.
    Ally_Attack(const Ally_Attack& o)
        : Behaviour(o), IObjectInit(o), IObjectDestroyed(o), body(o.body), TimeAttack(o.TimeAttack), Damage(o.Damage),
          Range(o.Range) {}

private:
    static engine::Routine IELoop(Ally_Attack* self);
};
