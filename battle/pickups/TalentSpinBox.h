#pragma once
// The talent box: any hit opens the talent wheel and shields the hero while it turns.
#include "battle/damage/IDamageable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Tracked.h"

// Tracked: the automatic player looks the map's boxes up every two seconds.
class TalentSpinBox : public engine::Behaviour, public IDamageable, public engine::Tracked<TalentSpinBox> {
public:
    void TakeDamage(Damager* damager) override;
    void Pick();
};
