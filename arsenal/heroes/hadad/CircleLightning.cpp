/*
 * Drives a ring through growth, an optional shrink and a fade, while its trigger callbacks deal
 * the hits. Both callbacks go through Strike, and its result decides what follows: a hit on entry
 * switches the ring off, a hit on exit adds a stun. The caller fills in the packet, mask, size and
 * isMax before Action, because the routine and the callbacks read them from the ring.
 */
#include "arsenal/heroes/hadad/CircleLightning.h"

#include "arsenal/kit/ContactHit.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/damage/IStun.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

void CircleLightning::Action() {
    // A second routine on the same ring would grow and fade it at twice the speed.
    StopAllCoroutines();
    StartCoroutine(IEAction(this));
}

bool CircleLightning::Strike(engine::Collider2D& other) {
    return ContactHit::Strike(other, damager,
                              {.layerTarget = layerTarget, .from = TargetPick::HeroPosition(transform()), .force = kPush});
}

void CircleLightning::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Strike(other)) gameObject().SetActive(false);
}

void CircleLightning::OnTriggerExit2D(engine::Collider2D& other) {
    // A stun only holds the enemy's pace, so it may follow the push.
    if (!Strike(other)) return;
    if (auto* stun = other.gameObject().GetComponent<IStun>()) stun->Stun();
}

void CircleLightning::SetAlpha(float alpha) {
    for (engine::ParticleSystem* p : {particle1.Get(), particle2.Get()}) {
        if (p) p->startColor.a = alpha;
    }
}

float CircleLightning::Alpha() const {
    // SetAlpha writes the same value to both emitters, so the first speaks for the pair. Without
    // it the result is 0 and the fade loop ends at once.
    const engine::ParticleSystem* p = particle1.Get();
    return p ? p->startColor.a : 0.0f;
}

engine::Routine CircleLightning::IEAction(CircleLightning* self) {
    self->SetAlpha(1.0f);
    engine::Transform& t = self->transform();
    const engine::Vector3 step = engine::Vector3::one * kGrowth;
    // From scale 1 to a size of 2 takes about 20 steps; a size of 1 skips the growth.
    while (t.localScale().x < self->size) {
        t.SetLocalScale(t.localScale() + step);
        co_await engine::WaitForSeconds(kTick);
    }
    if (self->isMax) {
        while (t.localScale().x > 1.0f) {
            t.SetLocalScale(t.localScale() - step);
            co_await engine::WaitForSeconds(kTick);
        }
    }
    // Full alpha falls by 0.03 a step: 33 steps leave about 0.01, and the 34th ends the loop.
    while (self->Alpha() > 0.0f) {
        self->SetAlpha(self->Alpha() - kFade);
        co_await engine::WaitForSeconds(kTick);
    }
    self->gameObject().SetActive(false);
}
