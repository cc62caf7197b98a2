/*
 * Flies to a point, then runs a timed turret routine there. IETurret only turns the piece and
 * plays animation states; the bullets come from OnEvent when the catcher reports "attack", so the
 * moment of each shot is set by the animation. Contact damage is separate and repeats while a
 * target overlaps. Return does not stop the routine, so shooting can go on during the flight back.
 */
#include "opponents/bosses/projectiles/DebrisBoss12.h"

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/Bullet.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

void DebrisBoss12::Awake() {
    movement = GetComponent<PointerMovement>();
    if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!eventCatcher) eventCatcher = gameObject().GetComponentInChildren<AnimatorEventCatcher>(true);
    if (AnimatorEventCatcher* catcher = eventCatcher.Get()) {
        catcher->Event.AddListener(*this, [this](std::string_view name) { OnEvent(name); });
    }
}

void DebrisBoss12::Fire(const engine::Vector3& point) {
    GameExtension::LookAt(transform(), engine::Vector2::up, point);
    if (PointerMovement* mover = movement.Get()) mover->SetDestination(point, [this] { StartCoroutine(IETurret()); });
}

engine::Routine DebrisBoss12::IETurret() {
    co_await engine::WaitForSeconds(1.0f);
    // One burst takes 0.4 + 3 x 0.25 + 3.0 = 4.15 seconds, so with the opening second the routine
    // lasts about 13.45 seconds.
    for (int burst = 0; burst < kBursts; ++burst) {
        if (const engine::GameObject* hero = GamePlay_LoadCharacter::Hero()) {
            // The hero's position is read once per burst, so the three shots do not track a moving
            // hero.
            GameExtension::LookAt(transform(), engine::Vector2(0.0f, -1.0f), hero->transform().position());
        }
        if (anim) anim->Play("appear", 0, 0.0f);
        co_await engine::WaitForSeconds(0.4f);
        for (int shot = 0; shot < kShots; ++shot) {
            // Playing from time zero restarts the state, so each shot runs the attack from its
            // beginning.
            if (anim) anim->Play("attack", 0, 0.0f);
            co_await engine::WaitForSeconds(0.25f);
        }
        if (anim) anim->Play("disappear", 0, 0.0f);
        co_await engine::WaitForSeconds(3.0f);
    }
}

void DebrisBoss12::OnEvent(std::string_view name) {
    if (name != "attack") return;
    engine::Transform& muzzle = posAttack ? *posAttack : transform();
    engine::GameObject* shot = PoolingManager::GetObjectPooled(bulletSource, muzzle.position());
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->damager = damager;
    bullet->layerTarget = layerTarget;
    bullet->Fire(transform().position() + muzzle.up() * 20.0f);
}

void DebrisBoss12::OnTriggerStay2D(engine::Collider2D& other) {
    // While time is stopped, contact deals no damage.
    if (engine::Time::timeScale() == 0.0f || !GameExtension::EqualsLayer(other, layerTarget)) return;
    if (auto* d = other.gameObject().GetComponent<IDamageable>()) d->TakeDamage(&damager);
}

void DebrisBoss12::Return() {
    const engine::GameObject* boss = master.Get();
    // With no boss to fly to, the piece goes at once.
    if (!boss) {
        gameObject().SetActive(false);
        return;
    }
    const engine::Vector3 to = boss->transform().position();
    GameExtension::LookAt(transform(), engine::Vector2(0.0f, -1.0f), to);
    // The destination is fixed at the recall, so a boss that moves afterwards is not followed.
    if (PointerMovement* mover = movement.Get()) mover->SetDestination(to, [this] { gameObject().SetActive(false); });
}
