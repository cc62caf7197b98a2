/*
 * Converts the stored levels of the upgrades whose id lies above 12, behind a saved flag that
 * makes later calls return at once. SpecialUpgrade supplies the conversion.
 */
#include "core/tables/upgrades/GeneralUpgradeRepair.h"

#include "core/state/SavePrefs.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "menu/upgrades/SpecialUpgrade.h"

namespace {
constexpr const char* kRepairedKey = "RepairedLevelSpecialUpgrade";
// The general kinds end here; the special ones follow.
constexpr int kLastGeneralId = 12;
}  // namespace

void GeneralUpgradeRepair::Repair() {
    if (SavePrefs::GetInt(kRepairedKey, 0) > 0) return;
    SavePrefs::SetInt(kRepairedKey, 1);
    for (GeneralUpgradeDatabase* table : ResourcesData::GetGeneralUpgradeDatabases()) {
        // Id 12 is left alone, 13 is converted; empty entries are skipped.
        if (!table || static_cast<int>(table->upgradeID) <= kLastGeneralId) continue;
        const int stored = table->level();
        // Level 0 stays as it is, without going through the conversion.
        if (stored != 0) table->SetLevel(SpecialUpgrade::GetLevelUpgradedFromNextLevel(stored));
    }
}
