#pragma once
// The tutorial's hero step: the heroes tab, the hero's details, and one level of its damage skill.
#include "menu/tutorial/GameMenu_Tutorial_Base.h"

class GameMenu_Tutorial_HeroHandle : public GameMenu_Tutorial_Base {
public:
    engine::Ref<engine::GameObject> buttonHero;
    // The hero-details button of the heroes tab.
    engine::Ref<engine::GameObject> buttonUpgrade;
    // The damage skill's upgrade button on the hero board.
    engine::Ref<engine::GameObject> buttonUpgradeDamage;

    // Nothing for a hero whose damage skill was raised already.
    engine::Coroutine Upgrade();

private:
    engine::Routine IEUpgrade();
};
