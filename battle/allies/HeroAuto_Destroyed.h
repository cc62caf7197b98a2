#pragma once
// A fallen companion leaves a marker that brings it back after a while.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class ObjectInit;

class HeroAuto_Destroyed : public engine::Behaviour {
public:
    struct Def {
        engine::TemplateRef rebornerSource{};
    };
    void Apply(const Def& def) { rebornerSource = def.rebornerSource; }

    engine::TemplateRef rebornerSource{};
    engine::Ref<ObjectInit> objectInit;

    void Awake() override;
    void OnKnockedDown();
};
