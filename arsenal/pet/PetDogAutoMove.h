#pragma once
// The pet's legs: it runs at its target, closing 1.5 times the distance left each second (fast
// when far, slow when near), and with no target it stands where it is, facing the way it last
// came; it never walks back to the hero.
#include "battle/allies/Hero_Auto.h"

class PetDogAutoMove : public Hero_Auto {
public:
    static constexpr float kChase = 1.5f;
    static constexpr float kTurn = 10.0f;

    // Not chasing now.
    bool detectPos = true;

    // One frame of chasing along d (target - pet, not normalised).
    void MoveToAttack(const engine::Vector3& d);

    void Update() override;
};
