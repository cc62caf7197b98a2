/*
 * Ties an upgrade's value formula to the level the player has stored. The level is kept in
 * GameDatas under upgradeID, not in the table, and GetValue, overridden per kind, turns it into
 * the number.
 */
#include "core/tables/GeneralUpgradeDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"

int GeneralUpgradeDatabase::level() const { return GameDatas::GetLevelGeneralUpgrade(upgradeID); }
void GeneralUpgradeDatabase::SetLevel(int value) { GameDatas::SetLevelGeneralUpgrade(upgradeID, value); }

float GeneralUpgradeDatabase::GetCurrentValue() const {
    const int stored = level();
    // Level 0 never reaches the formula, so an override of GetValue need not return 0 there.
    return stored <= 0 ? 0.0f : GetValue(stored);
}

std::string GeneralUpgradeDatabase::GetDescribe(int level) const {
    static const engine::Color kValueColor(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    const std::string text =
        language::LanguageManager::GetText(engine::Format("describe_general_upgrade_{0}", ToName(upgradeID)));
    return engine::Format(text, GameExtension::ToColor(GetValue(level), kValueColor));
}

void GeneralUpgradeDatabase::ReadFields(const TableReader& in) {
    in.Read("upgradeID", upgradeID);
    in.Read("icon", icon);
}
