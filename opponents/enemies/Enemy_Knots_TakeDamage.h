#pragma once
// The segmented enemy's damage intake: while a segment is left, a lethal hit sheds it instead of
// felling the enemy, which heals to full 0.2 s later; until then it takes no hits. Such hits show
// nothing and raise no events. The last life takes hits the ordinary way.
#include "battle/damage/Base_TakeDamage.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/enemies/Enemy_Knots.h"

class Enemy_Knots_TakeDamage : public Base_TakeDamage {
public:
    static constexpr float kHeal = 0.2f;

    engine::Ref<Enemy_Knots> enemy_Knots;

    void TakeDamage(Damager* damager) override;
    void Awake() override;

private:
    engine::Routine IEHeal();
};
