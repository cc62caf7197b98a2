#pragma once
// An equipment kind's table: the base percentages of its pieces and the pieces of that kind the
// player owns. A piece's percentages grow with its rank and level and with two general upgrades.
#include "core/state/GameEnums.h"
#include "core/tables/equipment/EquipmentData.h"
#include "core/tables/equipment/EquipmentProperty.h"

#include <string>
#include <vector>

class EquipmentDatabase {
public:
    virtual ~EquipmentDatabase() = default;

    EquipmentID equipmentID = EquipmentID::none;
    std::string equipmentName;
    // Sprite name.
    std::string icon;
    EquipmentData data;

    // A new list on every call.
    std::vector<std::string> GetEquipments() const;
    void SetEquipments(const std::vector<std::string>& ids);
    // A seven-digit id no piece of this kind has yet.
    std::string GetNewId() const;
    // Neither touches the piece's rank, level or slot.
    void AddEquipment(const std::string& id);
    void RemoveEquipment(const std::string& id);
    EquipmentProperty GetEquipmentProperty(const std::string& id) const;
    // Stores the rank, then the level; the slot is UseEquipment's.
    void SetEquipmentProperty(const std::string& id, const EquipmentProperty& property);
    // -1 takes the piece out of its slot.
    void UseEquipment(const std::string& id, int slot);
    void UpgradeLevelEquipment(const std::string& id);
    void UpgradeRankEquipment(const std::string& id);

    // Five levels per rank.
    int GetLevelMax(const std::string& id) const { return GetLevelMax(GetEquipmentProperty(id).rank); }
    static int GetLevelMax(int rank) { return 5 * rank; }
    bool IsMaxLevel(const std::string& id) const;
    bool IsMaxRank(const std::string& id) const { return GetEquipmentProperty(id).rank > 5; }
    // Gems to raise a piece to `level`.
    static int GetpriceUpgrade(int level) { return 25 * level; }

    // The piece's percentages, general upgrades included; its slot plays no part.
    EquipmentData GetData(const EquipmentProperty& property) const;
    // Rank and level alone, without the general upgrades.
    static float GetValue(float source, int rank, int level);
    // One line per percentage above 0; with showNext, each followed by what the next level adds.
    virtual std::string GetDescribes(const EquipmentProperty& property, bool showNext) const;
    static std::string GetAddition(bool show, float delta);

    virtual void ReadFields(const TableReader& in);
};
