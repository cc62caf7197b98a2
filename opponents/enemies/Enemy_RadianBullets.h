#pragma once
// The ring volley: `countFire` bullets all round the enemy at whole-degree steps.
#include "engine/assets/Templates.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_RadianBullets : public Enemy_Skill {
public:
    engine::TemplateRef bulletSource;
    int countFire = 10;

    // Degrees of bullet i: the step is an integer quotient, so 7 bullets stand at 0, 51, 102, ...
    static int Angle(int i, int count) { return i * 360 / count; }

    void OnObjectInited() override;

protected:
    void OnAttackEvent() override;
};
