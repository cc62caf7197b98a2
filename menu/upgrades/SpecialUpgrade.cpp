/*
 * Answers questions about the special track from two parallel arrays in which one index means the
 * same node. IndexOf turns a level into that index, and each caller has its own fallback for a
 * level without a node.
 */
#include "menu/upgrades/SpecialUpgrade.h"

#include "core/state/GameDatas.h"

int SpecialUpgrade::IndexOf(int level) {
    for (std::size_t i = 0; i < levelsActivate.size(); ++i) {
        if (levelsActivate[i] == level) return static_cast<int>(i);
    }
    return -1;
}

int SpecialUpgrade::GetPriceUpgrade(int level) {
    const int index = IndexOf(level);
    // Level 8 is at index 3 and costs 5; level 9 has no node and gets the last price, 100.
    return index < 0 ? pricesUpgrade.back() : pricesUpgrade[static_cast<std::size_t>(index)];
}

bool SpecialUpgrade::IsActivateAtGeneralLevel(int level) { return IndexOf(level) >= 0; }

int SpecialUpgrade::GetNextLevel(int level) {
    const int index = IndexOf(level);
    // Level 8 leads to 12, while 100 and the nodeless 9 both give 101.
    if (index < 0 || index + 1 >= static_cast<int>(levelsActivate.size())) return maxLevel() + 1;
    return levelsActivate[static_cast<std::size_t>(index) + 1];
}

int SpecialUpgrade::GetLevelCurrent() {
    const int level = GameDatas::GetLevelSpecialUpgrade();
    // A negative stored level stands for a finished track.
    return level < 0 ? maxLevel() + 1 : level;
}

int SpecialUpgrade::GetLevelUpgradedFromNextLevel(int levelNext) {
    // 101, the value after the last node, gives 100. Otherwise 12 gives 8, while 1 and levels
    // without a node come back unchanged.
    if (levelNext < 0 || levelNext > maxLevel()) return maxLevel();
    const int index = IndexOf(levelNext);
    if (index <= 0) return levelNext;
    return levelsActivate[static_cast<std::size_t>(index) - 1];
}
