#pragma once
// How the summon moves: with an enemy in reach it walks toward it, half the way a second; with
// none it keeps its place by the hero, moving only once it is farther than `rangeMove` from it.
#include "battle/allies/Hero_Auto.h"

class VoBeoAutoMove : public Hero_Auto {
public:
    struct Def {
        engine::GameObject* body = nullptr;
        engine::GameObject* bodyHero = nullptr;
        float rangeMove = 1.0f;
    };
    void Apply(const Def& def) {
        body = def.body;
        bodyHero = def.bodyHero;
        rangeMove = def.rangeMove;
    }

    static constexpr float kWalk = 0.5f;
    static constexpr float kFollow = 3.0f;
    static constexpr float kTurn = 10.0f;

    // Keeps its place by the hero (no enemy to walk to).
    bool detectPos = true;
    float rangeMove = 1.0f;

    // One frame's step toward a target `d` away.
    void MoveToAttack(const engine::Vector3& d);

    void Update() override;
};
