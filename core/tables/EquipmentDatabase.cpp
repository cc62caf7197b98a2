/*
 * Manages the owned pieces of one equipment kind and works out their stats. A piece is only a
 * string id: the id list and each id's rank, level and slot live in GameDatas under equipmentID,
 * while the table holds the base stats shared by all pieces of the kind. GetData scales those
 * stats for a given rank and level and adds the player's general upgrades, and GetDescribes
 * compares two such results to show the gain of the next level.
 */
#include "core/tables/EquipmentDatabase.h"

#include "core/helpers/GameExtension.h"
#include "core/helpers/TextColor.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/math/Mathf.h"
#include "engine/time/Random.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace {

// An upgrade without a table counts as 0, which leaves the bonus factor at 1.
float CurrentUpgradeValue(GeneralUpgradeID id) {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(id);
    return upgrade ? upgrade->GetCurrentValue() : 0.0f;
}

// Ranks and levels count from 1, where both factors are 1. Rank 3 gives 1.4 and level 11 gives
// 1.2.
float RankFactor(int rank) { return 1.0f + 0.2f * static_cast<float>(rank - 1); }
float LevelFactor(int level) { return 1.0f + 0.02f * static_cast<float>(level - 1); }

}  // namespace

std::vector<std::string> EquipmentDatabase::GetEquipments() const { return GameDatas::GetEquipments(equipmentID); }

void EquipmentDatabase::SetEquipments(const std::vector<std::string>& ids) {
    GameDatas::SetEquipments(equipmentID, ids);
}

std::string EquipmentDatabase::GetNewId() const {
    const std::vector<std::string> owned = GetEquipments();
    std::string id;
    do {
        // Drawn again until no owned piece of this kind has the id. Nothing is reserved: the id
        // counts as taken only once AddEquipment stores it.
        id = std::to_string(engine::Random::Range(1000000, 9000000));
    } while (std::find(owned.begin(), owned.end(), id) != owned.end());
    return id;
}

void EquipmentDatabase::AddEquipment(const std::string& id) {
    std::vector<std::string> owned = GetEquipments();
    // Appends without looking for a duplicate, so the id should come from GetNewId.
    owned.push_back(id);
    SetEquipments(owned);
}

void EquipmentDatabase::RemoveEquipment(const std::string& id) {
    std::vector<std::string> owned = GetEquipments();
    // Removes the first match only; for an unknown id the list is written back unchanged.
    if (const auto it = std::find(owned.begin(), owned.end(), id); it != owned.end()) owned.erase(it);
    SetEquipments(owned);
}

EquipmentProperty EquipmentDatabase::GetEquipmentProperty(const std::string& id) const {
    return EquipmentProperty{.rank = GameDatas::GetRankEquipment(equipmentID, id),
                             .level = GameDatas::GetLevelEquipment(equipmentID, id),
                             .slotEquipped = GameDatas::GetUsedEquipment(equipmentID, id)};
}

// Stores rank and level but not slotEquipped; the slot changes through UseEquipment.
void EquipmentDatabase::SetEquipmentProperty(const std::string& id, const EquipmentProperty& property) {
    GameDatas::SetRankEquipment(equipmentID, id, property.rank);
    GameDatas::SetLevelEquipment(equipmentID, id, property.level);
}

void EquipmentDatabase::UseEquipment(const std::string& id, int slot) { GameDatas::SetUsedEquipment(equipmentID, id, slot); }

void EquipmentDatabase::UpgradeLevelEquipment(const std::string& id) {
    // Adds one without looking at the cap; IsMaxLevel is the separate check.
    GameDatas::SetLevelEquipment(equipmentID, id, GameDatas::GetLevelEquipment(equipmentID, id) + 1);
}

void EquipmentDatabase::UpgradeRankEquipment(const std::string& id) {
    GameDatas::SetRankEquipment(equipmentID, id, GameDatas::GetRankEquipment(equipmentID, id) + 1);
}

bool EquipmentDatabase::IsMaxLevel(const std::string& id) const {
    const EquipmentProperty property = GetEquipmentProperty(id);
    // The cap depends on the piece's rank, and a level already above it also counts as max.
    return property.level >= GetLevelMax(property.rank);
}

float EquipmentDatabase::GetValue(float source, int rank, int level) {
    // A source of 10 at rank 3, level 11 gives 10 × 1.4 × 1.2 = 16.8. General upgrades are not
    // included, unlike in GetData.
    return source * RankFactor(rank) * LevelFactor(level);
}

EquipmentData EquipmentDatabase::GetData(const EquipmentProperty& property) const {
    // Works on a copy, so the table's base stats stay unscaled for the next call.
    EquipmentData piece = data;
    const float r = RankFactor(property.rank);
    const float l = LevelFactor(property.level);
    for (float* field : {&piece.percentageDamage, &piece.percentageDamageSkill, &piece.percentageCrit, &piece.percentageHp,
                         &piece.percentageReduceTimeLoadSkill, &piece.percentageMovement}) {
        *field = *field * r * l;
    }
    // Upgrade values are percentages: 25 gives a factor of 1.25. Only damage and hp get such a
    // bonus, on top of rank and level.
    const float damageBonus = 1.0f + CurrentUpgradeValue(GeneralUpgradeID::increasePowerDamageEquipment) / 100.0f;
    const float hpBonus = 1.0f + CurrentUpgradeValue(GeneralUpgradeID::increasePowerHpEquipment) / 100.0f;
    piece.percentageDamage = piece.percentageDamage * damageBonus;
    piece.percentageHp = piece.percentageHp * hpBonus;
    return piece;
}

std::string EquipmentDatabase::GetAddition(bool show, float delta) {
    if (!show) return {};
    // Rounds to two decimals for display: 1.2345 becomes 123.45, then 123, then 1.23.
    const float shown = engine::Mathf::Round(delta * 100.0f) / 100.0f;
    return engine::Format(" <color=green>({0}{1})</color>", TextIcon::up, shown);
}

std::string EquipmentDatabase::GetDescribes(const EquipmentProperty& property, bool showNext) const {
    const EquipmentData a = GetData(property);
    EquipmentProperty next = property;
    // One level up at the same rank, without asking whether the cap allows it; showNext decides if
    // the difference is shown.
    next.level += 1;
    const EquipmentData b = GetData(next);
    struct Line {
        float EquipmentData::*field;
        const char* key;
        std::string_view color;
    };
    // Row order is the order of the lines in the text. A new stat needs a row here and an entry in
    // GetData's scaling loop.
    static constexpr Line kLines[] = {
        {&EquipmentData::percentageDamage, "describe_equipment_damage", TextColor::damageColor},
        {&EquipmentData::percentageDamageSkill, "describe_equipment_damageSkill", TextColor::damageColor},
        {&EquipmentData::percentageCrit, "describe_equipment_percentageCrit", TextColor::damageColor},
        {&EquipmentData::percentageHp, "describe_equipment_hp", TextColor::hpColor},
        {&EquipmentData::percentageReduceTimeLoadSkill, "describe_equipment_percentageReduceTimeLoadSkill",
         TextColor::timeColor},
        {&EquipmentData::percentageMovement, "describe_equipment_percentageSpeedMovement", TextColor::speedColor},
    };
    std::string text;
    bool first = true;
    for (const Line& line : kLines) {
        // Stats that are zero or negative get no line. The test is on the current level, so the
        // next level cannot bring in a new line.
        if (!(a.*line.field > 0.0f)) continue;
        // The break goes before every printed line but the first, so skipped stats leave no blank
        // lines.
        if (!first) text += '\n';
        first = false;
        text += engine::Format(language::LanguageManager::GetText(line.key), GameExtension::ToColor(a.*line.field, line.color));
        // Both sides come from GetData, so the gain includes the general upgrade bonus.
        text += GetAddition(showNext, b.*line.field - a.*line.field);
    }
    return text;
}

// Only the shared table fields are read; rank, level and slot belong to single pieces and come
// from GameDatas.
void EquipmentDatabase::ReadFields(const TableReader& in) {
    in.Read("equipmentID", equipmentID);
    in.Read("equipmentName", equipmentName);
    in.Read("icon", icon);
    in.ReadRecord("data", data);
}
