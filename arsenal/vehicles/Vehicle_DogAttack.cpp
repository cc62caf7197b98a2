/*
 * Calls up pooled wolves at the gates on a strike. Each wolf gets its stats and its place beside
 * the hero before its start, and the ones already out are not counted or called back.
 */
#include "arsenal/vehicles/Vehicle_DogAttack.h"

#include "battle/allies/Hero_Auto.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/ResourcesData.h"

void Vehicle_DogAttack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    wolf = def.wolf;
    gateWolf.assign(def.gateWolf.begin(), def.gateWolf.end());
    circleCollider = def.circleCollider;
    stateAttack = def.stateAttack;
}

void Vehicle_DogAttack::Strike() {
    for (const auto& gate : gateWolf) {
        // An empty or lost gate is skipped, and the others still call theirs.
        if (!gate) continue;
        engine::GameObject* o = PoolingManager::GetObjectPooled(wolf, gate->position());
        if (!o) continue;
        // The wolves fight with the summoned fighters' stats, as the summon does.
        if (auto* stats = o->GetComponent<Hero_Data>()) stats->database = ResourcesData::GetHeroDatabase(HeroID::hero2);
        if (auto* follow = o->GetComponent<Hero_Auto>()) follow->offset = kWolfOffset;
        // Comes last, so what it starts finds the stats and the offset already set.
        if (auto* hub = o->GetComponent<ObjectInit>()) hub->InitObject();
    }
}
