#pragma once
// One place on the team circle: the figure of the hero sitting there, and the picker that fills
// it. Its number is its place among its siblings, from 1.
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/object/Ref.h"

class HeroDatabase;
class ObjectRenderer;
class PopupSelectHeroTeam;

class HeroTeamSlot : public engine::Behaviour {
public:
    engine::Ref<ObjectRenderer> ren;
    engine::Ref<PopupSelectHeroTeam> popupSelectHeroTeam;

    int slot() const { return transform().GetSiblingIndex() + 1; }
    // None empties the place.
    void Setup(const HeroDatabase* hero);
    void Select();
};
