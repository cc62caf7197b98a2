#include "battle/projectiles/Burn.h"

#include <cmath>

#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void Burn::Awake() {
    particle = gameObject().GetComponent<engine::ParticleSystem>();
    if (!particle) engine::LogWarning("Burn '{}' has no particle system; it burns unseen", gameObject().name);
}

engine::Vector2 Burn::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void Burn::Action() {
    if (particle) {
        particle->Stop();
        particle->Clear();
        particle->SetDuration(timeLife);
    }
    transform().SetLocalScale(engine::Vector3(2.0f * Range, 2.0f * Range, 2.0f * Range));
    if (particle) particle->Play();
    StopCoroutine("attack");
    // The damage lasts as long as the flames show: one tick at the start and one per 0.1 s up to
    // timeLife itself. A tiny margin keeps 3.0 / 0.1 from rounding down to 29.
    const int ticks = static_cast<int>(std::floor(timeLife / kTick + 1e-3f)) + 1;
    StartCoroutine("attack", IEAttack(this, ticks));
    GameExtension::SetOff(gameObject(), timeLife + kFade, 0.0f);
}

void Burn::Attack() {
    for (engine::GameObject* target : FindTargets()) {
        if (auto* damageable = target->GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
    }
}

engine::Routine Burn::IEAttack(Burn* self, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        self->Attack();
        co_await engine::WaitForSeconds(kTick);
    }
}
