#pragma once
// A splitting enemy: its fall brings two smaller enemies, set up, within half a unit of it.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class Enemy_Split : public engine::Behaviour {
public:
    engine::TemplateRef enemySource;

    // Subscribed once per object: a pooled enemy keeps it across its lives.
    void Start() override;
    void OnKnockedDown();
};
