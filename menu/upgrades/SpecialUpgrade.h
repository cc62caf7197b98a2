#pragma once
// The special-upgrade track: the general levels that carry a special node, and the ancient
// coins each node costs. The special upgrades' tables take their prices from here, and the
// stored special levels are the activation levels of this table.
#include <array>

class SpecialUpgrade {
public:
    static constexpr std::array<int, 23> levelsActivate{1,  3,  5,  8,  12, 16, 20, 25, 30, 35, 40, 45,
                                                        50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
    static constexpr std::array<int, 23> pricesUpgrade{1,  2,  3,  5,  8,  12, 16, 20, 24, 28, 32, 36,
                                                       40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100};

    static constexpr int maxLevel() { return levelsActivate.back(); }
    // The price of the node at that level; the last price for a level that has none.
    static int GetPriceUpgrade(int level);
    static bool IsActivateAtGeneralLevel(int level);
    // The next node's level; maxLevel() + 1 after the last or for a level that has no node.
    static int GetNextLevel(int level);
    // The stored level of the next node to buy; maxLevel() + 1 once all are bought.
    static int GetLevelCurrent();
    // The node bought, from the level of the node after it: older versions stored the next
    // node's level as the upgrade's level.
    static int GetLevelUpgradedFromNextLevel(int levelNext);

private:
    // The position of the level in levelsActivate, -1 when it has none.
    static int IndexOf(int level);
};
