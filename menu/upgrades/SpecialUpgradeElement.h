#pragma once
// The special node of a row: bought for ancient coins, strictly in the order of the special
// track, and only once the general level has reached its row. Without a table it hides itself.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/upgrades/UpgradeNodeLook.h"

class GeneralUpgradeDatabase;
class GeneralUpgradeElement;
class TabGeneralUpgrade;

class SpecialUpgradeElement : public engine::Behaviour {
public:
    UpgradeNodeLook look;
    GeneralUpgradeDatabase* database = nullptr;
    engine::Ref<TabGeneralUpgrade> board;
    engine::Ref<GeneralUpgradeElement> generalUpgrade;
    int state = upgradestate::locked;

    void Awake() override;
    void Start() override;
    // The row's level; 0 outside a row.
    int level() const;
    void Setup();
    void Setup(int nodeState);
    void LevelUp();
    void Select();
    int GetState() const { return state; }
};
