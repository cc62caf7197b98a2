#pragma once
// Boss 2's second leap: it hurts nobody itself but raises the ice wall where it lands and leaves
// the boss passable for 8 s, so the hero may be caught between the wall and the boss.
#include "engine/physics/CircleCollider2D.h"
#include "opponents/bosses/actions/BossLeapSlam.h"

class Boss2_AttackStep2 : public BossLeapSlam {
public:
    static constexpr float kEscape = 8.0f;

    Boss2_AttackStep2() : BossLeapSlam(15.0f, 5.0f) {}

    engine::TemplateRef iceBarrier;
    float timeEscape = 0.0f;
    bool wasEscape = false;

    void Update() override;

protected:
    bool ScalesWarning() const override { return false; }
    void OnLeap() override;
    void Slam() override;

private:
    void SetSolid(bool solid);
};
