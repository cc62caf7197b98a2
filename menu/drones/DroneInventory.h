#pragma once
// The drone page's list: an entry for every drone table, the coming-soon placeholder included.
#include <vector>

#include "core/state/GameEnums.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class DroneInventoryItem;

class DroneInventory : public engine::Behaviour {
public:
    engine::TemplateRef droneInventoryItemSource;
    engine::Ref<engine::Transform> droneInventoryItemParent;
    std::vector<engine::Ref<DroneInventoryItem>> items;

    void Start() override;
    DroneInventoryItem* GetItem(DroneID id) const;
};
