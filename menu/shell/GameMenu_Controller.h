#pragma once
// The menu scene's controller: the menu music, and the checks that pop offers, the daily gift,
// the rating request, the quests, the arena, the return from a hero trial and the reminder to upgrade after
// a lost stage. Each check may run at any moment and as often as the scene likes: its stored
// time, its flags or the game mode keep it from repeating.
#include "engine/object/Behaviour.h"

class GameMenu_Controller : public engine::Behaviour {
public:
    void Start() override;

    void Feedback();
    void PopSaleHero();
    void PopSaleEquipment();
    void PopDailyGift();
    void PopSaleHeroKanika();
    void PopSaleDrone();
    void PopRate();
    // Opens the quest board when at least two quests wait to be claimed. It counts as the quests
    // stand: a daily quest past its midnight counts until the board's own check resets it.
    void PopQuest();
    void PopArena();
    void PopTryHero();
    void PopRemindUpgrade();
};
