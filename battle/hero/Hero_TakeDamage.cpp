/*
 * Passes a hit through steps in a fixed order: the one-time shield, the immunity check, the team's
 * reduction and the miss roll for enemy bullets, before Base_TakeDamage gets what is left. The
 * steps change the caller's packet in place. Awake finds the sibling components and ties the
 * knock-down and hit events to them.
 */
#include "battle/hero/Hero_TakeDamage.h"

#include "battle/damage/Damager.h"
#include "battle/hero/Hero_Destroyed.h"
#include "battle/hero/Hero_Hitted.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_TeamAbility.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Random.h"

namespace {
constexpr float kLastChanceShield = 1.0f;

const GeneralUpgradeDatabase* Upgrade(GeneralUpgradeID id) { return ResourcesData::GetGeneralUpgradeDatabase(id); }
}  // namespace

void Hero_TakeDamage::Awake() {
    Base_TakeDamage::Awake();
    immune = GetComponent<Hero_Immune>();
    teamAbility = GetComponent<Hero_TeamAbility>();
    // A mask that is already set is kept; zero counts as not set.
    if (layerBulletEnemy == 0) layerBulletEnemy = engine::LayerMask::GetMask("BulletEnemy");
    const GeneralUpgradeDatabase* lastChance = Upgrade(GeneralUpgradeID::immortalOnLowHeal);
    canImmortal = lastChance && lastChance->activate();
    if (auto* destroyed = GetComponent<Hero_Destroyed>()) onKnockedDown.AddListener([destroyed] { destroyed->OnKnockedDown(); });
    if (auto* hitted = GetComponent<Hero_Hitted>()) onHitted.AddListener([hitted] { hitted->OnHitted(); });
}

void Hero_TakeDamage::TakeDamage(Damager* damager) {
    Base_Data* health = data.Get();
    if (!health || damager == nullptr) return;

    // Judged on the damage before the team's reduction: with 30 health, a hit of 50 spends the
    // chance.
    if (canImmortal && !immortal && health->hp > 0.0f && damager->damage > health->hp && shield) {
        immortal = true;
        shield->Shield(kLastChanceShield);
    }

    if ((immune && immune->IsImmunity()) || isUnDead) return;

    // With a resistance of 15, a hit of 200 goes on as 170.
    if (teamAbility) damager->damage *= 1.0f - teamAbility->percentageDamageResistance / 100.0f;

    const engine::Component* taker = damager->taker.Get();
    if (taker && engine::LayerMask::Contains(layerBulletEnemy, taker->gameObject().layer())) {
        const GeneralUpgradeDatabase* miss = Upgrade(GeneralUpgradeID::missBulletEnemy);
        // Without the upgrade the chance is 0, and a roll from 0 upward is never below it, so no
        // bullet misses.
        if (engine::Random::RangeHalfOpen(0.0f, 100.0f) < (miss ? miss->GetCurrentValue() : 0.0f)) {
            damager->damage = 0.0f;
            damager->info = DamagerInfo::miss;
        }
    }
    Base_TakeDamage::TakeDamage(damager);
}
