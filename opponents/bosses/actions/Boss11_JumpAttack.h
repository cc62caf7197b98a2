#pragma once
// Boss 11 leaps out of sight, marks where the hero is at the take-off event, and comes down
// there more than 2 s later, hurting what stands around the landing.
#include "battle/damage/Blood.h"
#include "engine/physics/CircleCollider2D.h"
#include "opponents/bosses/actions/BossJumpArea.h"

class Boss11_JumpAttack : public BossJumpArea {
public:
    Boss11_JumpAttack() : BossJumpArea(6.5f) {}

    engine::Ref<engine::Transform> body;
    bool action = false;
    // Taken when the boss is made: once hidden, the bar is no longer among the active children
    // where it would be looked for.
    engine::Ref<engine::GameObject> bloodObj;

    void Awake() override;
    void Update() override;

protected:
    engine::Routine IEAction() override;
    void OnUp() override;
    void OnDown() override;

private:
    void SetCollider(bool on);
};
