/*
 * Attack stores a new packet in the SlashVortex and then plays the particles; their collision
 * messages arrive in OnParticleCollision, which spends the stored packet on the IDamageable that
 * was struck.
 */
#include "arsenal/talents/fields/SlashVortex_Attack.h"

#include "battle/damage/IDamageable.h"
#include "engine/object/GameObject.h"

void SlashVortex::Awake() {
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        particles->collision.enabled = true;
        particles->collision.layerMask = layerTarget;
        particles->collision.sendCollisionMessages = true;
    }
}

void SlashVortex::OnParticleCollision(engine::GameObject& other) {
    if (auto* damageable = other.GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
}

void SlashVortex_Attack::OnLevel(int level) {
    Read(database->timeLoads, level, timeLoad);
    Read(database->ratioDamages, level, damageRatio);
    SetActivate(true);
    ResetAttack();
}

void SlashVortex_Attack::Attack() {
    // Stored before the particles play, so the new ring does not start with the packet of the
    // previous attack.
    if (slashVortex) slashVortex->damager = damager();
    if (!slashObj) return;
    slashObj->SetActive(true);
    if (auto* particles = slashObj->GetComponent<engine::ParticleSystem>()) particles->Play();
}
