/*
 * Runs a weapon's attack loop and builds its damage packets. Awake finds the owner and the three
 * shared talent tables, Start subscribes to talent changes, and OnObjectInited resets the bonuses
 * and starts the loop. The parts meet in a few fields: the talent handler writes the multipliers,
 * the crit bonus and the forced crit count, while the time helpers and damager() read them. A new
 * talent level therefore reaches a weapon in play without restarting its loop.
 */
#include "arsenal/weapons/Weapon_Attack.h"

#include <algorithm>

#include "battle/hero/Hero_Data.h"
#include "battle/run/GamePlay_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "core/tables/talents/BracerDatabase.h"
#include "core/tables/talents/EnergyCubeDatabase.h"
#include "core/tables/talents/PercentageCritDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace {
// Every packet has this chance in per cent of landing critical before equipment.
constexpr int kBaseCritChance = 3;
constexpr int kAttackTrack = 1;
constexpr const char* kLoopName = "Weapon_Attack.loop";

// A missing upgrade counts as 0. The rolls must fall below this value, so that critical then never
// lands.
float UpgradeValue(GeneralUpgradeID id) {
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(id);
    return upgrade ? upgrade->GetCurrentValue() : 0.0f;
}
}  // namespace

// The owner, the cool-down and the talent bonuses are not copied but start at their defaults;
// Awake and OnObjectInited fill them for the new weapon.
Weapon_Attack::Weapon_Attack(const Weapon_Attack& o)
    : Behaviour(o),
      timeDelayToAttack(o.timeDelayToAttack),
      _checkCrit(o._checkCrit),
      bracerDatabase(o.bracerDatabase),
      energyCubeDatabase(o.energyCubeDatabase),
      percentageCritDatabase(o.percentageCritDatabase) {}

const TalentDatabase* Weapon_Attack::TalentTable(TalentID id) { return ResourcesData::GetTalentDatabase(id); }

void Weapon_Attack::Awake() {
    data = gameObject().GetComponentInParent<Hero_Data>(true);
    bracerDatabase = FetchTalent<BracerDatabase>(TalentID::bracer);
    energyCubeDatabase = FetchTalent<EnergyCubeDatabase>(TalentID::energyCube);
    percentageCritDatabase = FetchTalent<PercentageCritDatabase>(TalentID::percentageCrit);
}

void Weapon_Attack::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) { OnTalentChanged(argument); });
}

void Weapon_Attack::OnObjectInited() {
    percentageIncreaseDamageCrit = 0.0f;
    timeAttackMultiply = 1.0f;
    timeLifeMultiply = 1.0f;
    // A second set-up while in play must not leave two loops attacking.
    StopCoroutine(kLoopName);
    // An inactive object gets no loop here, so it has to be active before it is set up.
    if (gameObject().activeInHierarchy()) StartCoroutine(kLoopName, IEAttack(this));
    // A full t reads as a finished cool-down. It is taken after the multipliers are reset, since
    // timeAttack() may depend on them.
    t = timeAttack();
}

// Waits out the first delay, then repeats: wait until active, attack, cool down. With timeAttack()
// at 0.05 and frames of 0.02 s, t goes 0.02, 0.04, 0.06, so the next attack comes three frames
// later.
engine::Routine Weapon_Attack::IEAttack(Weapon_Attack* self) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(self->timeDelayToAttack);
    for (;;) {
        co_await engine::WaitUntil([self] { return self->active(); });
        self->Attack();
        self->t = 0.0f;
        bool waited = false;
        while (self->t < self->timeAttack()) {
            self->t += engine::Time::deltaTime();
            co_await engine::NextFrame();
            waited = true;
        }
        // A weapon with no cool-down still attacks once a frame at most, or it would hold the
        // frame for ever.
        if (!waited) co_await engine::NextFrame();
    }
}

// Does not shorten timeDelayToAttack: the loop looks at t only after its first attack.
void Weapon_Attack::ResetAttack() { t = timeAttack(); }

bool Weapon_Attack::crit() const {
    // With no equipment bonus the limit is 3, so a draw of 0, 1 or 2 is critical.
    return EquipmentValues::current.percentageCrit + static_cast<float>(kBaseCritChance) >
           static_cast<float>(engine::Random::Range(0, 100));
}

bool Weapon_Attack::critX10() const {
    return engine::Random::Range(0.0f, 100.0f) < UpgradeValue(GeneralUpgradeID::critX10);
}

bool Weapon_Attack::critX100() const {
    return engine::Random::Range(0.0f, 100.0f) < UpgradeValue(GeneralUpgradeID::critX100);
}

// Criticals multiply each other. With a base damage of 10 and a crit bonus of 50, a critical gives
// 10 x 2.5 = 25, and the x10 roll on top makes it 250. Without an owner or its current data the
// packet carries 0 damage.
Damager Weapon_Attack::damager() {
    const bool isCrit = crit();
    const bool isX10 = critX10();
    const bool isX100 = critX100();
    const Hero_Data* owner = data.Get();
    float damage = owner && owner->currentData ? owner->currentData->damage : 0.0f;
    const bool critical = _checkCrit > 0 || isCrit;
    if (critical) damage *= 2.0f + percentageIncreaseDamageCrit / 100.0f;
    // Spent by every packet built, even one that rolled a critical by itself: a count of 5 forces
    // exactly the next five.
    --_checkCrit;
    if (isX10) damage *= 10.0f;
    if (isX100) damage *= 100.0f;
    return Damager{
        .damage = damage,
        .taker = this,
        .info = critical || isX10 || isX100 ? DamagerInfo::crit : DamagerInfo::none,
    };
}

// Bonuses are replaced, not added up, so a table entry holds the whole bonus of its level. An
// argument that is no TalentID is ignored, and a missing table or entry keeps the old bonus.
void Weapon_Attack::OnTalentChanged(const std::any& argument) {
    const auto* id = std::any_cast<TalentID>(&argument);
    if (!id) return;
    const int level = GamePlay_Data::GetLevelTalent(*id);
    switch (*id) {
        case TalentID::percentageCrit:
            if (!percentageCritDatabase) break;
            if (auto bonus = PerLevel(percentageCritDatabase->percentageDamageCritIncrease, level)) {
                // Each new level sets the forced criticals back to five, whatever was left of
                // them.
                _checkCrit = 5;
                percentageIncreaseDamageCrit = *bonus;
            }
            break;
        case TalentID::energyCube:
            if (!energyCubeDatabase) break;
            if (auto p = PerLevel(energyCubeDatabase->percentageReduceReloads, level)) {
                // An entry of 20 gives 0.8, so a timeLoad of 2 s becomes 1.6 s.
                timeAttackMultiply = 1.0f - static_cast<float>(*p) / 100.0f;
            }
            break;
        case TalentID::bracer:
            if (!bracerDatabase) break;
            if (auto p = PerLevel(bracerDatabase->percentageTimeIncrease, level)) timeLifeMultiply = 1.0f + *p / 100.0f;
            break;
        default:
            break;
    }
}

float Weapon_Attack::TableTimeAttack(const TalentDatabase* table) const {
    return table ? timeAttackMultiply * table->timeLoad : 0.0f;
}

float Weapon_Attack::TableTimeLife(const TalentDatabase* table) const {
    return table ? timeLifeMultiply * table->timeLife : 0.0f;
}

std::optional<int> Weapon_Attack::OwnTalentLevel(const std::any& argument, TalentID own) {
    const auto* id = std::any_cast<TalentID>(&argument);
    if (!id || *id != own) return std::nullopt;
    const int level = GamePlay_Data::GetLevelTalent(own);
    // Level 0 means not taken; stopping here keeps PerLevel from being asked for index -1.
    if (level <= 0) return std::nullopt;
    return level;
}

void Weapon_Attack::PlayAttackAnimation(engine::SkeletonAnimator& skeleton, std::string_view name, float timeLoad,
                                        float timeAttack) {
    engine::TrackEntry& entry = skeleton.state().SetAnimation(kAttackTrack, name, false);
    // A timeLoad of 2 with a timeAttack of 0.5 plays four times as fast; a timeAttack of 3 would
    // give 0.67 and is held at 1. Zero is kept out of the division.
    entry.timeScale = timeAttack > 0.0f ? std::max(1.0f, timeLoad / timeAttack) : 1.0f;
    skeleton.state().AddEmptyAnimation(kAttackTrack, 0.0f, entry.duration());
}
