/*
 * Damage is worked out in advance, first in Awake and again when the skill event arrives, and
 * stored as one packet. AreaHit later deals copies of that packet, so a change in the hero's
 * health between those moments doesn't alter the hit.
 */
#include "opponents/bosses/actions/Boss3_AttackArea.h"

#include "battle/damage/BossDamagerCaculate.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/Hero_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/events/EventDispatcher.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

float Boss3_AttackArea::QuarterOfHero() const {
    if (const engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) {
        // A hero with 2000 maximum health gives 500.
        if (const auto* data = hero->GetComponent<Hero_Data>()) return data->maxHp * 25.0f / 100.0f;
    }
    return damage;
}

void Boss3_AttackArea::Awake() {
    BossLeapSlam::Awake();
    damage = QuarterOfHero();
    damager = Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this};
    EventDispatcher::AddEvent(EventID::BossNew3CastSkill, *this, [this](const std::any&) { Booster(); });
}

void Boss3_AttackArea::Booster() {
    const float x = QuarterOfHero();
    // Continuing with 2000 health, x is 500 and the result is 500 + 22.5 = 522.5.
    damage = x + x * 45.0f / 1000.0f;
    damager = Damager{.damage = BossDamagerCaculate::GetValue(damage), .taker = this};
}

float Boss3_AttackArea::SpeedFactor() const { return movement ? movement->speed * 2.5f : 2.5f; }

void Boss3_AttackArea::OnLeap() {
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        const engine::GameObject* mark = warning.Get();
        // Without a mark this is false and the skeleton keeps the unturned side.
        const bool right = mark && transform().position().x < mark->transform().position().x;
        skeleton->transform().SetLocalEulerAngles({0.0f, right ? 180.0f : 0.0f, 0.0f});
    }
}

void Boss3_AttackArea::AreaHit() {
    // One push for all targets, along the boss's own right axis and not away from its centre. It
    // scales with the frame time: a frame of 0.02 s gives a length of 6.
    const engine::Vector3 push = transform().right() * (engine::Time::deltaTime() * 300.0f);
    for (engine::GameObject* target : FindTargets()) {
        engine::LogInfo("{} bn dame ", damage);
        if (auto* damageable = target->GetComponent<IDamageable>()) {
            // TakeDamage gets a pointer to this copy, so whatever it does to the packet can't
            // reach the next target.
            Damager hit = damager.Clone();
            damageable->TakeDamage(&hit);
        }
        if (auto* body = target->GetComponent<engine::Rigidbody2D>()) body->AddForce({push.x, push.y});
    }
}
