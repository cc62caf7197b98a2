/*
 * Moves the ball along dir until its time runs out, a blocking layer stops it or damage reaches
 * it; all three go through End. Fire sets the mode, and for a boss's ball the aim is left to
 * Start, so Fire must come before the first frame.
 */
#include "opponents/bosses/projectiles/Boss1_Bullet.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/Burn.h"
#include "battle/projectiles/ProjectileHit.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

// Runs at every reuse from the pool, so the ball starts with a full life again.
void Boss1_Bullet::OnEnable() {
    time = kLife;
    pointerMovement = GetComponent<PointerMovement>();
}

void Boss1_Bullet::Start() {
    if (!isBoss) return;
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!hero) return;
    const engine::Vector3 d = hero->transform().position() - transform().position();
    // A ball that starts on top of the hero has no direction to take; it stays in place until its
    // time is up.
    dir = d.magnitude() < 0.00001f ? engine::Vector3::zero : d.normalized();
}

void Boss1_Bullet::Fire(const engine::Vector3&, bool isCheck, bool isCastSkill) {
    castSkill = isCastSkill;
    isBoss = isCheck;
    // Set here and not in Start, which runs once in an object's life, while a pooled ball is fired
    // many times.
    if (!isCheck) dir = transform().up();
}

void Boss1_Bullet::Update() {
    time -= engine::Time::deltaTime();
    if (time <= 0.0f) {
        End();
        return;
    }
    transform().SetPosition(transform().position() + dir * (kSpeed * engine::Time::deltaTime()));
}

void Boss1_Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameObject().activeInHierarchy() || gameObject().IsDestroying()) return;
    const PointerMovement* mover = pointerMovement.Get();
    if (ProjectileHit::Hit(other, layerTarget, damager) && mover) ProjectileHit::Push(other, mover->direction, 200.0f);
    if (mover && GameExtension::EqualsLayer(other.gameObject(), mover->layerBlock)) End();
}

void Boss1_Bullet::TakeDamage(Damager*) { End(); }

void Boss1_Bullet::End() {
    // Destroy takes effect later than this call, so a second End in the same frame must be turned
    // away or it would leave another pool.
    if (!gameObject().activeInHierarchy() || gameObject().IsDestroying()) return;
    if (castSkill) {
        if (engine::GameObject* pool = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
            if (auto* burn = pool->GetComponent<Burn>()) {
                burn->damager = damager;
                burn->Range = 0.35f;
                burn->timeLife = 20.0f;
                burn->Action();
            }
        }
    }
    if (isBoss) {
        engine::Destroy(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}
