/*
 * Listens for talent changes and wakes the matching turret the first time its talent is named; an
 * argument that holds no TalentID is ignored.
 */
#include "arsenal/talents/turrets/TalentTurrets.h"

#include "arsenal/talents/turrets/Missile_Attack.h"
#include "arsenal/talents/turrets/Penetrating_Attack.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameEnums.h"
#include "engine/object/GameObject.h"

namespace {
// Switched on and set up; whether it was off until now.
bool BringIn(Weapon_Attack* turret) {
    if (!turret || turret->gameObject().activeSelf()) return false;
    turret->gameObject().SetActive(true);
    turret->OnObjectInited();
    return true;
}
}  // namespace

void TalentTurrets::Start() {
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) { OnTalentChanged(argument); });
}

void TalentTurrets::OnTalentChanged(const std::any& argument) {
    const auto* id = std::any_cast<TalentID>(&argument);
    if (!id) return;
    // The order matters: the turret fetches its database in Awake and its handler does nothing
    // without one, so it is switched on before it gets the change. A turret already on is passed
    // over here.
    if (*id == TalentID::missile && BringIn(missile.Get())) missile->OnMissileChanged(argument);
    if (*id == TalentID::penetrating && BringIn(penetrating.Get())) penetrating->OnPenetratingChanged(argument);
}
