#pragma once
// Three summons at the enemy's place, not set up, when someone calls Ondisable; nothing in the
// game binds it.
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class EnemySummonDieCntroller : public engine::Behaviour {
public:
    engine::TemplateRef smallEnemy;
    std::vector<engine::Ref<engine::GameObject>> gateCreate;

    void Ondisable();
};
