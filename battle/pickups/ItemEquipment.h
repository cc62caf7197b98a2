#pragma once
// A random piece of equipment, owned the moment it is collected: a lost run keeps it.
#include "battle/pickups/Item.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

class EquipmentDatabase;

class ItemEquipment : public Item {
public:
    engine::Ref<engine::SpriteRenderer> icon;
    // Drawn anew on every enable; null while the content has no equipment tables.
    EquipmentDatabase* database = nullptr;

    void OnEnable() override;

protected:
    void Use() override;
};
