#pragma once
// The aimed bullet: one shot from the muzzle along the enemy's line to the hero.
#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_ClusterBullets : public Enemy_Skill {
public:
    engine::TemplateRef bulletSource;
    // Unset: the enemy itself.
    engine::Ref<engine::Transform> posAttack;

    void OnObjectInited() override;

protected:
    void OnAttackEvent() override;
};
