#pragma once
// The poison-trail enemy: a pool behind it for every half unit it walks; standing still it lays
// nothing more.
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_ScatterPoison : public Enemy_Skill {
public:
    static constexpr float kStep = 0.5f;

    engine::TemplateRef poisonSource;
    float timeLife = 3.0f;
    float range = 0.5f;
    // The last drop point.
    engine::Vector3 pos{};

    void Update() override;
};
