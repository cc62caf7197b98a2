/*
 * Draws an equipment table at random on enable and shows its icon, then on pickup adds a new entry
 * to that same table, so the icon matches what is granted.
 */
#include "battle/pickups/ItemEquipment.h"

#include "core/audio/AudioManager.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/time/Random.h"
#include "engine/render/Sprites.h"

void ItemEquipment::OnEnable() {
    Item::OnEnable();
    const std::vector<EquipmentDatabase*>& tables = ResourcesData::GetEquipmentDatabases();
    // The upper bound is excluded: five tables give an index from 0 to 4.
    database = tables.empty() ? nullptr : tables[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tables.size())))];
    if (engine::SpriteRenderer* renderer = icon.Get(); renderer && database) {
        renderer->SetSprite(engine::Sprites::Get(database->icon));
    }
}

void ItemEquipment::Use() {
    AudioManager::PlaySoundStatic("gold");
    // With no table drawn, the pickup still sounds and vanishes but grants nothing.
    if (!database) return;
    const std::string id = database->GetNewId();
    // Rank and level first: the list's event rebuilds the lists, which sort by rank.
    database->SetEquipmentProperty(id, EquipmentProperty{.rank = 1, .level = 1, .slotEquipped = -1});
    database->AddEquipment(id);
}
