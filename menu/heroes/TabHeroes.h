#pragma once
// The hero tab: one hero at a time (figure, level, damage, health) with the buttons that act on
// it, over the list of all heroes. Showing a hero does not select it for play.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"
#include "menu/shell/IMenuItem.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class HeroDatabase;
class HeroInventoryItem;
class ObjectRenderer;

class TabHeroes : public engine::Behaviour, public IMenuItem, public INotice {
public:
    engine::Ref<ObjectRenderer> preview;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> buttonUnlock;
    engine::Ref<engine::GameObject> buttonTry;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::GameObject> buttonTeamMatch;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<HeroInventoryItem> itemSelected;
    // Tables are assets and never unload.
    HeroDatabase* database = nullptr;
    // The remote value "enabled_hero_team", read when the tab is made.
    bool enabledHeroTeam = false;

    void Awake() override;
    void Start() override;

    void OnBegin() override;
    void OnClose() override {}
    bool NoticeActivate() override;

    void ShowHero(HeroDatabase& db);
    // Nothing for an entry that is gone or a hero still to come.
    void ShowHero(HeroInventoryItem* item);

    void Select();
    void ShowInfomation();
    void TeamMatch();
    void Try();

};
