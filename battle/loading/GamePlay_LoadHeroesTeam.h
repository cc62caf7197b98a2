#pragma once
// Places the selected hero's stored team on the ring of eight places around the hero.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class GamePlay_LoadHeroesTeam : public engine::Behaviour {
public:
    static constexpr int kSlots = 8;
    static constexpr float kRadius = 2.5f;

    // The place of a 1-based slot, relative to the hero.
    static engine::Vector3 SlotOffset(int slot);

    void LoadSupport();
    void Start() override { LoadSupport(); }
};
