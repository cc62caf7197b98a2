#pragma once
// The picker of a team place: every other unlocked hero, those already in the team marked.
#include "core/rewards/ElementStruct.h"
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PopupSelectHeroTeam : public engine::Behaviour {
public:
    ElementStruct heroStruct;
    // Shown when no hero can be picked.
    engine::Ref<engine::GameObject> notice;

    void Setup(HeroID mainHero, int slot);
};
