#pragma once
// Leaves a poison pool where the enemy falls.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class Enemy_Poison : public engine::Behaviour {
public:
    engine::TemplateRef poisonSource;
    float damage = 100.0f;
    float range = 1.0f;
    float timeLife = 3.0f;

    void Start() override;
    void OnKnockedDown();
};
