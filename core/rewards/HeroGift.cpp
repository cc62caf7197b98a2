/*
 * Grants a hero by unlocking it through the table found by heroID; when there is no table it logs
 * the id and leaves everything unchanged.
 */
#include "core/rewards/HeroGift.h"

#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/log/Log.h"

void HeroGift::Use() {
    HeroDatabase* table = ResourcesData::GetHeroDatabase(heroID);
    if (!table) {
        engine::LogError("hero gift: no hero table for {}; nothing is granted", ToName(heroID));
        return;
    }
    table->Unlock();
}

void HeroGift::ReadFields(const TableReader& in) {
    Gift::ReadFields(in);
    in.Read("heroID", heroID);
}
