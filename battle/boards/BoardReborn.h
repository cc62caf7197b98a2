#pragma once
// The revive board: after the hero falls the player picks the hero to come back with and pays
// in gems, takes one of the two free revivals a player ever gets, watches a video at a run's
// first revival, or gives up and loses the stage.
#include <array>
#include <map>

#include "core/rewards/ElementStruct.h"
#include "core/state/GameEnums.h"
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class HeroDatabase;
class HeroRebornItem;
class ObjectRenderer;

class BoardReborn : public engine::Behaviour, public IBoard {
public:
    // Gems, by how often that hero has come back in this stage.
    static constexpr std::array<int, 4> prices{100, 250, 500, 1000};
    static constexpr int maxReborn = 3;
    // Revivals every player gets free, once.
    static constexpr int kFreeReborns = 2;
    static constexpr float kImmunityAfter = 5.0f;

    // Per hero for this stage; the stage's own hero starts at one, so it pays more.
    std::map<HeroID, int> countReborns;
    engine::Ref<HeroRebornItem> item;
    ElementStruct heroStruct;
    engine::Ref<engine::Text> countRebornText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> buttonFree;
    engine::Ref<engine::GameObject> buttonWatchAds;
    engine::Ref<ObjectRenderer> ren;

    // The player's revivals in every run so far.
    static int countReborn();

    void OnClose() override {}
    void OnBegin() override {}
    void Setup();
    void SelectHero(HeroRebornItem& cell);
    void Reborn();
    void RebornFree();
    void RebornByAds();
    void RebornAction();
    void CancelReborn();

    // The gem price of the chosen hero.
    int price() const;

    void Awake() override;

private:
    void Refresh();
};
