/*
 * Hits everything in its own collider once per timeAttack, in two passes: one without triggers and
 * one with them. Each target gets its own Damager, naming this area as the taker.
 */
#include "battle/hero/Hero_AttackCollision.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

void Hero_AttackCollision::Update() {
    t += engine::Time::deltaTime();
    if (t < timeAttack) return;
    // Time past the tick is dropped: with 0.1 s ticks and 0.04 s frames, hits come every 0.12 s.
    t = 0.0f;
    // A solid target answers both queries and so takes two hits a tick; the designers' numbers
    // count on it.
    HitAll(false);
    HitAll(true);
}

void Hero_AttackCollision::HitAll(bool withTriggers) {
    auto* own = GetComponent<engine::Collider2D>();
    if (!own) return;
    std::vector<engine::Collider2D*>& found = *found_;
    own->Overlap(engine::ContactFilter2D{.layerMask = layerTarget, .useTriggers = withTriggers}, found);
    // Targets are held as Refs and tested again before each hit, since an earlier hit may have
    // removed one.
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (engine::Collider2D* c : found) targets.emplace_back(&c->gameObject());
    for (const auto& target : targets) {
        auto* damageable = target ? target->GetComponent<IDamageable>() : nullptr;
        if (!damageable) continue;
        Damager hit{.damage = damage, .taker = this};
        damageable->TakeDamage(&hit);
    }
}
