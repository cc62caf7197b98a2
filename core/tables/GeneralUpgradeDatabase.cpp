#include "core/tables/GeneralUpgradeDatabase.h"

#include "core/state/GameDatas.h"

int GeneralUpgradeDatabase::level() const { return GameDatas::GetLevelGeneralUpgrade(upgradeID); }
void GeneralUpgradeDatabase::SetLevel(int value) { GameDatas::SetLevelGeneralUpgrade(upgradeID, value); }
