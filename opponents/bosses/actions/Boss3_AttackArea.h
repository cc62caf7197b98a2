#pragma once
// Boss 3's leap-slam: it hits for a quarter of the hero's health as it was when the boss was
// made, a little more once the boss's aura has been cast, and shoves what it hits.
#include "opponents/bosses/actions/BossLeapSlam.h"

class Boss3_AttackArea : public BossLeapSlam {
public:
    Boss3_AttackArea() : BossLeapSlam(2.5f, 3.0f) {}

    // The prepared packet; each target gets its own copy.
    Damager damager;

    void Awake() override;
    // The aura's boost: 104.5 % of a quarter of the hero's health now, however often it comes.
    void Booster();

protected:
    float SpeedFactor() const override;
    void OnLeap() override;
    void AreaHit() override;

private:
    // A quarter of the hero's health, or the designer's damage without a hero.
    float QuarterOfHero() const;
};

// The same slam under the name the boss's second leap goes by.
class Boss3_AttackCollision : public Boss3_AttackArea {};
