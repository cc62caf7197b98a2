/*
 * Drives the ally with one endless named coroutine that finds, attacks and waits, while LateUpdate
 * turns the body toward the target the loop stored last.
 */
#include "arsenal/kit/Ally_Attack.h"

#include "arsenal/kit/Facing.h"
#include "engine/object/GameObject.h"

namespace {
constexpr const char* kLoopName = "Ally_Attack.loop";
}

void Ally_Attack::Awake() { findTarget = GetComponent<Ally_FindTarget>(); }

void Ally_Attack::Start() {
    if (findTarget) findTarget->Range = Range;
}

void Ally_Attack::OnObjectInited() {
    // Set-up may come again; without this stop two loops would run side by side and attack twice
    // as often.
    StopCoroutine(kLoopName);
    if (gameObject().activeInHierarchy()) StartCoroutine(kLoopName, IELoop(this));
}

engine::Routine Ally_Attack::IELoop(Ally_Attack* self) {
    for (;;) {
        Ally_FindTarget* finder = self->findTarget.Get();
        self->target = finder ? finder->FindTarget() : nullptr;
        if (engine::GameObject* at = self->target.Get()) {
            self->Attack(*at);
            // Asked for after each attack, so a changed interval counts from the next wait on.
            co_await engine::WaitForSeconds(self->timeAttack());
        } else {
            co_await engine::WaitForSeconds(kLookAgain);
        }
    }
}

void Ally_Attack::LateUpdate() {
    engine::Transform* b = body.Get();
    const engine::GameObject* at = target.Get();
    if (b && at) Facing::EaseUpToward(*b, at->transform().position(), kTurnFactor);
}
