/*
 * Deals repeated area cuts from a coroutine that idles until the talent event raises isAttack.
 * Awake fetches the hero and the table, Start subscribes to the event, and both Start and the
 * hero's initialisation make sure the coroutine runs. The event handler only changes fields, which
 * the running loop reads at its next cut.
 */
#include "arsenal/heroes/sawber/Drill_Sawber_Attack.h"

#include "arsenal/kit/AreaHit.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/hero/Hero_Data.h"
#include "battle/run/GamePlay_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/talents/DrillSawberAttackDatabase.h"
#include "engine/log/Log.h"

void Drill_Sawber_Attack::Awake() {
    data = gameObject().GetComponentInParent<Hero_Data>(true);
    database = dynamic_cast<const DrillSawberAttackDatabase*>(ResourcesData::GetTalentDatabase(TalentID::drillSawber));
    if (!database) engine::LogError("Sawber's drill has no drillSawber table; it never turns");
    if (findTargets) findTargets->layerTarget = layerTarget;
}

void Drill_Sawber_Attack::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) { OnTalentChanged(argument); });
    KeepDrilling();
}

void Drill_Sawber_Attack::OnObjectInited() {
    // A revival switches the hero off and on, which ends the drilling; it comes back with him.
    KeepDrilling();
}

void Drill_Sawber_Attack::KeepDrilling() {
    // Start and OnObjectInited may both get here in one life. Without the running check two loops
    // would cut side by side and double the damage.
    if (drill_->IsRunning() || !gameObject().activeInHierarchy()) return;
    *drill_ = StartCoroutine(IEDrill(this));
}

Damager Drill_Sawber_Attack::damager() {
    const Hero_Data* owner = data.Get();
    const float damage = owner && owner->currentData ? owner->currentData->damage : 0.0f;
    return Damager{.damage = damage * (database ? database->ratioDamage : 1.0f), .taker = this};
}

// Two factors stack on the hero's damage: with 10 damage, a table ratio of 0.5 and a level factor
// of 2, a cut carries 10 * 0.5 * 2 = 10.
void Drill_Sawber_Attack::Cut() {
    Collider_FindTarget* area = findTargets.Get();
    if (!area) return;
    Damager packet = damager().Clone();
    packet.damage *= ratioDamgers;
    AreaHit::Cut(*area, packet, hitSource);
}

engine::Routine Drill_Sawber_Attack::IEDrill(Drill_Sawber_Attack* self) {
    // Lets the sequence start before the talent is taken; the first cut follows as soon as the
    // flag is seen.
    co_await engine::WaitUntil([self] { return self->isAttack; });
    while (self->isAttack) {
        self->Cut();
        co_await engine::WaitForSeconds(kStep);
    }
}

void Drill_Sawber_Attack::OnTalentChanged(const std::any& argument) {
    // The pointer form of any_cast yields null for an argument of another type instead of
    // throwing.
    const auto* id = std::any_cast<TalentID>(&argument);
    if (!id || *id != TalentID::drillSawber || !database) return;
    const int level = GamePlay_Data::GetLevelTalent(TalentID::drillSawber);
    isAttack = level > 0;
    if (level > 0 && drillObject) drillObject->SetActive(true);
    if (level <= 0) return;
    // Levels count from 1 and the table from 0, so level 1 reads entry 0. A level past the end is
    // logged and keeps the previous factor.
    const std::size_t index = static_cast<std::size_t>(level - 1);
    if (index >= database->ratioDamges.size()) {
        engine::LogError("a talent table has no entry for level {} ({} entries)", level, database->ratioDamges.size());
        return;
    }
    ratioDamgers = database->ratioDamges[index];
}
