#pragma once
// The equipment page's list of owned pieces, by rank, highest first. It is built again whenever
// a kind's list of pieces changes.
#include <string>
#include <vector>

#include "core/rewards/ElementStruct.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class EquipmentDatabase;
class EquipmentInventoryItem;

class EquipmentInventory : public engine::Behaviour {
public:
    ElementStruct equipmentItemStruct;
    engine::Ref<engine::GameObject> noticeEquipmentEmpty;
    engine::Ref<engine::GameObject> moreInfo;
    engine::Ref<engine::GameObject> buttonMerge;
    std::vector<engine::Ref<EquipmentInventoryItem>> items;

    void Start() override;
    void Generate();
    EquipmentInventoryItem* GetItem(const EquipmentDatabase* table, const std::string& id) const;
};
