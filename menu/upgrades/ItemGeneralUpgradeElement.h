#pragma once
// One general node of the upgrade tree. Its row gives it the row's level and its state; buying it
// stores the row's level as its upgrade's level and moves the tree on by one node.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/upgrades/UpgradeNodeLook.h"

class GeneralUpgradeDatabase;
class TabGeneralUpgrade;

class ItemGeneralUpgradeElement : public engine::Behaviour {
public:
    static constexpr int nodeCountPerLevel = 3;

    UpgradeNodeLook look;
    // Tables are assets and never unload; a node without one is inert.
    GeneralUpgradeDatabase* database = nullptr;
    engine::Ref<TabGeneralUpgrade> board;
    int state = upgradestate::locked;
    int level = 0;

    void Awake() override;
    void Setup(int rowLevel, int nodeState);
    void LevelUp();
    void Select();
    int GetState() const { return state; }
};
