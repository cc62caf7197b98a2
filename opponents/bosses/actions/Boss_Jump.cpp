/*
 * The landing point is fixed at the start and shown by the hint, which gives the hero 2 s to leave
 * it. The boss is then moved out and back by setting its position directly, and TakeDamage
 * measures its circle from wherever the boss stands, so it has to run after the landing.
 */
#include "opponents/bosses/actions/Boss_Jump.h"

#include "battle/camera/CameraVibrate.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/sequence/Waits.h"

float Boss_Jump::Action() {
    StartCoroutine(IEAction());
    return 5.0f;
}

engine::Routine Boss_Jump::IEAction() {
    const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    const engine::Vector3 p = hero ? hero->transform().position() : transform().position();
    // Scaled by range, so the mark grows and shrinks with the damage circle.
    if (engine::GameObject* hint = PoolingManager::GetObjectPooled(hintSource, p)) hint->transform().SetLocalScale({range, range, range});
    if (engine::Animator* a = anim.Get()) a->Play("jump");
    co_await engine::WaitForSeconds(0.5f);
    // Placed before the boss is moved, so this smoke stays at the take-off point; the second puff
    // marks the landing.
    PoolingManager::GetObjectPooled(smokeSource, transform().position());
    transform().SetPosition(kAway);
    co_await engine::WaitForSeconds(1.5f);
    transform().SetPosition(p);
    if (engine::Animator* a = anim.Get()) a->Play("drop");
    CameraVibrate::Vibrate(0.5f);
    PoolingManager::GetObjectPooled(smokeSource, transform().position());
    TakeDamage();
}

void Boss_Jump::TakeDamage() {
    const engine::Vector3 c = transform().position();
    // The query returns colliders, so a target with several of them on the same object is hit once
    // for each.
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({c.x, c.y}, range, layerTarget)) {
        if (auto* damageable = collider->gameObject().GetComponent<IDamageable>()) {
            Damager hit{.damage = damage, .taker = this};
            damageable->TakeDamage(&hit);
        }
    }
}
