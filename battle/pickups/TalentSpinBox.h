#pragma once
// The talent box: any hit opens the talent wheel and shields the hero while it turns.
#include "battle/damage/IDamageable.h"
#include "engine/object/Behaviour.h"

class TalentSpinBox : public engine::Behaviour, public IDamageable {
public:
    void TakeDamage(Damager* damager) override;
    void Pick();
};
