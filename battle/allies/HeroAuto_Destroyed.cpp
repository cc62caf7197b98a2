/*
 * Answers the companion's knock-down by switching it off, running its DestroyObject step and
 * passing it to a pooled marker, whose coroutine later revives it.
 */
#include "battle/allies/HeroAuto_Destroyed.h"

#include "battle/allies/HeroAutoReborner.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void HeroAuto_Destroyed::Awake() {
    objectInit = GetComponent<ObjectInit>();
    if (auto* intake = GetComponent<Base_TakeDamage>()) intake->onKnockedDown.AddListener([this] { OnKnockedDown(); });
}

void HeroAuto_Destroyed::OnKnockedDown() {
    engine::GameObject& companion = gameObject();
    const engine::Vector3 at = transform().position();
    companion.SetActive(false);
    if (ObjectInit* hub = objectInit.Get()) hub->DestroyObject();
    engine::GameObject* marker = rebornerSource ? PoolingManager::GetObjectPooled(rebornerSource, at) : nullptr;
    auto* reborner = marker ? marker->GetComponent<HeroAutoReborner>() : nullptr;
    // Without a template, a marker or its HeroAutoReborner the companion stays off, and the
    // warning is the only sign.
    if (!reborner) {
        engine::LogWarning("{}: fell with no marker to bring it back", companion.Path());
        return;
    }
    // The marker has to do the waiting, since the companion is already inactive here.
    reborner->Action(companion);
}
