#pragma once
// Each companion of the hero's stored team takes a share of every hit off the hero.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Hero_TeamAbility : public engine::Behaviour {
public:
    struct Def {
        engine::GameObject* highlightObj = nullptr;
    };
    void Apply(const Def& def) { highlightObj = def.highlightObj; }

    float percentageDamageResistance = 0.0f;
    engine::Ref<engine::GameObject> highlightObj;

    void Start() override;
};
