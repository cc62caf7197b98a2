#pragma once
// The neko: a swipe that hurts everything within 3 of it, turning toward the last one it hit; with
// nothing near it only plays its animation and keeps its facing.
#include "arsenal/vehicles/Vehicle_AnimalAttack.h"

class Vehicle_NekoAttack : public Vehicle_AnimalAttack {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::GameObject* circleCollider = nullptr;
        std::string stateAttack = "attack";
    };
    void Apply(const Def& def);

    static constexpr float kSwipe = 3.0f;

    // The shared step, without hiding its ring.
    void Attack(engine::GameObject& at) override;

protected:
    void Strike() override;
};
