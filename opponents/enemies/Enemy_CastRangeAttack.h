#pragma once
// The tower volley: the gun turns to the hero and every muzzle sends off a magic ball that leaves
// poison where it ends. A tower does not wait for a freeze to end before it plays.
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_CastRangeAttack : public Enemy_Skill {
public:
    engine::TemplateRef miniBossBullet;
    // Balls take their muzzle's rotation; otherwise a ball keeps the rotation it has.
    bool _isradiateAtk = false;
    engine::Ref<engine::Transform> towerGun;
    std::vector<engine::Ref<engine::Transform>> shootpos;

    void OnObjectInited() override;

protected:
    void OnAttackEvent() override;

private:
    engine::Routine IEAttack();
};
