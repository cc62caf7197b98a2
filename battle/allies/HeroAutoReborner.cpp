/*
 * The wait runs on the marker, because the companion is switched off meanwhile; afterwards the
 * marker switches itself off.
 */
#include "battle/allies/HeroAutoReborner.h"

#include "battle/allies/Hero_Auto.h"
#include "battle/damage/ObjectInit.h"

void HeroAutoReborner::Action(engine::GameObject& companion) {
    StartCoroutine(IEReborn(this, engine::Ref<engine::GameObject>(&companion)));
}

engine::Routine HeroAutoReborner::IEReborn(HeroAutoReborner* self, engine::Ref<engine::GameObject> companion) {
    co_await engine::WaitForSeconds(self->timeReborn);
    if (engine::GameObject* c = companion.Get()) {
        // Activation comes before InitObject: Weapon_Attack::OnObjectInited starts no attack loop
        // on an inactive object.
        c->SetActive(true);
        if (auto* hub = c->GetComponent<ObjectInit>()) hub->InitObject();
        if (auto* follow = c->GetComponent<Hero_Auto>()) follow->SetImediatePosition();
    }
    self->gameObject().SetActive(false);
}
