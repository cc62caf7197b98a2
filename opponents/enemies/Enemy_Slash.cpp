/*
 * Swings at the hero through an Animator instead of the base's skeleton loop. IEAttack waits until
 * the enemy is not frozen, checks the distance and plays the swing; the animation's event then
 * returns through the catcher to OnEvent, which fires a pooled slash. The coroutine therefore sets
 * only the timing, and the animation sets the moment of the shot.
 */
#include "opponents/enemies/Enemy_Slash.h"

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/projectiles/ProjectileHit.h"
#include "battle/projectiles/Slash.h"
#include "core/pools/PoolingManager.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"

void Enemy_Slash::Awake() {
    // Needed first: it fills the affect reference that canAction reads in the loop.
    Enemy_Skill::Awake();
    if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!eventCatcher) eventCatcher = gameObject().GetComponentInChildren<AnimatorEventCatcher>(true);
    if (AnimatorEventCatcher* catcher = eventCatcher.Get()) {
        catcher->Event.AddListener(*this, [this](std::string_view name) { OnEvent(name); });
    }
}

void Enemy_Slash::OnObjectInited() {
    StopAllCoroutines();
    StartCoroutine(IEAttack());
}

engine::Routine Enemy_Slash::IEAttack() {
    while (true) {
        co_await engine::WaitUntil([this] { return canAction(); });
        const engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
        const engine::Vector3 me = transform().position();
        // Without a hero the enemy's own position stands in, and the hero test below keeps that
        // zero distance from starting a swing.
        const engine::Vector3 at = hero ? hero->transform().position() : me;
        if (hero && engine::Vector2::Distance({me.x, me.y}, {at.x, at.y}) < kReach) {
            // Starting at time 0 replays the swing from its beginning even if the state is still
            // current.
            if (anim) anim->Play("attack", 0, 0.0f);
            co_await engine::WaitForSeconds(timeAttack);
        } else {
            co_await engine::WaitForSeconds(0.5f);
        }
    }
}

void Enemy_Slash::OnEvent(std::string_view name) {
    if (name != "attack") return;
    const engine::Vector3 from = transform().position();
    engine::GameObject* shot = PoolingManager::GetObjectPooled(slashSource, from);
    Slash* slash = shot ? shot->GetComponent<Slash>() : nullptr;
    if (!slash) return;
    slash->damager = damager();
    slash->layerTarget = layerTarget;
    slash->Range = 8.0f;
    slash->size = 1.0f;
    slash->Fire(ProjectileHit::PlanarDirection(from, head ? head->position() : from));
}
