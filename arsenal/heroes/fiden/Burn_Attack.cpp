/*
 * Strikes are handed out in volleys: the finder gathers candidates, a random few are drawn without
 * repeats, and a pooled PointerFiden is set up and fired on each. The weapon stays inactive until
 * its own talent is reported with a level, which also brings the strike count and radius from the
 * table. The volley runs as a coroutine with a pause after each draw, so it keeps weak references
 * and reads settings and damage anew for each strike.
 */
#include "arsenal/heroes/fiden/Burn_Attack.h"

#include <algorithm>
#include <vector>

#include "arsenal/heroes/fiden/Burn_FindTarget.h"
#include "arsenal/heroes/fiden/PointerFiden.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/BurnFidenDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void Burn_Attack::Awake() {
    Weapon_Attack::Awake();
    findTarget = GetComponent<Burn_FindTarget>();
    database = FetchTalent<BurnFidenDatabase>(TalentID::burnFiden);
    if (!findTarget) engine::LogError("'{}' has fire strikes but no Burn_FindTarget; they find nothing", gameObject().name);
}

void Burn_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
    activate = false;
}

Damager Burn_Attack::damager() {
    // The ratio is applied to a clone, so it can't pile up from one call to the next. Without a
    // table the base damage goes out unscaled.
    Damager packet = Weapon_Attack::damager().Clone();
    if (database) packet.damage *= database->ratioDamage;
    return packet;
}

void Burn_Attack::OnOwnTalentChanged(const std::any& argument) {
    // Any talent taken ends the running reload, whichever it is.
    if (const auto level = OwnTalentLevel(argument, TalentID::burnFiden); level && database) {
        activate = true;
        // A level for which the table has no entry leaves the earlier value in place. While the
        // count is still 0 a volley draws nobody.
        if (auto count = PerLevel(database->countBurns, *level)) countAttack = *count;
        if (auto range = PerLevel(database->ranges, *level)) rangeAttack = *range;
    }
    ResetAttack();
}

void Burn_Attack::Attack() { StartCoroutine(IEVolley(this)); }

engine::Routine Burn_Attack::IEVolley(Burn_Attack* self) {
    Burn_FindTarget* finder = self->findTarget.Get();
    if (!finder) co_return;
    std::vector<engine::Ref<engine::GameObject>> candidates;
    for (engine::GameObject* o : finder->FindTargets()) {
        // An enemy with two colliders is found twice but is still one candidate.
        const bool known = std::any_of(candidates.begin(), candidates.end(),
                                       [o](const engine::Ref<engine::GameObject>& c) { return c.Get() == o; });
        if (!known) candidates.emplace_back(o);
    }
    // The count is fixed before the loop because each draw shrinks the list. With countAttack 5
    // and 3 candidates n is 3, and the draws are made from 3, 2 and then 1, so the list is never
    // empty at a draw.
    const int n = std::min(self->countAttack, static_cast<int>(candidates.size()));
    for (int i = 0; i < n; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        // Copied out before the erase, which would otherwise leave nothing to refer to.
        const engine::Ref<engine::GameObject> chosen = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        // A candidate destroyed during the volley gives up its strike.
        if (chosen) {
            const engine::Vector3 at = chosen->transform().position();
            engine::GameObject* strike = PoolingManager::GetObjectPooled(self->burnSource, at);
            if (auto* pointer = strike ? strike->GetComponent<PointerFiden>() : nullptr) {
                // A pooled strike can still hold the values of its last use, and Fire searches and
                // deals damage at once, so everything is set before it.
                pointer->damager = self->damager();
                pointer->layerTarget = finder->layerTarget;
                pointer->Range = self->rangeAttack;
                pointer->Fire(at);
            }
        }
        co_await engine::WaitForSeconds(kStrikeGap);
    }
}
