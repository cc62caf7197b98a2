#pragma once
// Releases three summons, set up, wherever and however the enemy leaves play: a kill, the wave
// clearing the field, a pool taking it back. Never while its scene is being torn down, where
// nothing may come alive.
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class EnemySumon : public engine::Behaviour {
public:
    static constexpr int kCount = 3;

    engine::TemplateRef smallEnemy;
    // Not read.
    std::vector<engine::Ref<engine::GameObject>> gateCreate;

    void OnDisable() override;
};
