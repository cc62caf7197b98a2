#pragma once
// Brings the hero's two talent turrets into play. They sit on the hero switched off; the first
// level of `missile` or `penetrating` switches its turret on, sets it up and hands it that very
// change, so level 1 applies at once. Later levels reach the turret through its own listener.
#include <any>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Missile_Attack;
class Penetrating_Attack;

class TalentTurrets : public engine::Behaviour {
public:
    struct Def {
        Missile_Attack* missile = nullptr;
        Penetrating_Attack* penetrating = nullptr;
    };
    void Apply(const Def& def) {
        missile = def.missile;
        penetrating = def.penetrating;
    }

    engine::Ref<Missile_Attack> missile;
    engine::Ref<Penetrating_Attack> penetrating;

    void Start() override;

private:
    void OnTalentChanged(const std::any& argument);
};
