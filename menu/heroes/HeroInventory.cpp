/*
 * Clones the entry template once per hero table under the given parent and hands each clone its
 * table. No list of entries is kept here: each entry refreshes itself through events afterwards.
 */
#include "menu/heroes/HeroInventory.h"

#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "menu/heroes/HeroInventoryItem.h"

void HeroInventory::Start() {
    if (!heroInventoryItemSource || !heroInventoryItemParent) {
        engine::LogWarning("HeroInventory: no entry template or no place for the entries; the hero list stays empty");
        return;
    }
    for (HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
        // The null test has to come first, since heroID is read through the same pointer.
        if (!hero || hero->heroID == HeroID::hero2) continue;
        engine::GameObject& entry = engine::Instantiate(heroInventoryItemSource, heroInventoryItemParent.Get());
        // Named after its hero, so the list reads plainly in the scene tree.
        entry.name = ToName(hero->heroID);
        if (auto* item = entry.GetComponent<HeroInventoryItem>()) item->Setup(*hero);
    }
}
