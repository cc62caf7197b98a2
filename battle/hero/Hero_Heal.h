#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Hero_Heal : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* healObj = nullptr;
    };
    void Apply(const Def& def) { healObj = def.healObj; }

    engine::Ref<engine::GameObject> healObj;

    // A fallen hero is not brought back by a heal.
    void Heal(float value);
};
