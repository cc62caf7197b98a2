/*
 * One routine runs the whole strike: walk, warning, hit. It waits on arrived_, which the mover's
 * callback sets, and holds action true from the walk to the hit so that Update keeps the gun on
 * the hero throughout. The hit itself is a single overlap query on the strike area, filtered by
 * layerTarget.
 */
#include "opponents/bosses/actions/Boss_ClusterBullets.h"

#include "battle/damage/IDamageable.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/BossSetUp.h"
#include "opponents/bosses/actions/BossAim.h"

void Boss_ClusterBullets::Awake() { movement = gameObject().GetComponent<CharacterPointerMovement>(); }

float Boss_ClusterBullets::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 5.0f;
}

engine::Routine Boss_ClusterBullets::IEAction() {
    // Both checks come before action is set, so a boss lacking either part leaves the flag as it
    // was.
    if (!BossSetUp::Has(*this, static_cast<bool>(clusterArea), "its strike area")) co_return;
    if (!BossSetUp::Has(*this, static_cast<bool>(movement), "a body mover")) co_return;
    action = true;
    const engine::Vector3 here = transform().position();
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    // Read once: the walk goes to where the hero stood at the start and does not follow later
    // moves.
    const engine::Vector3 target = hero ? hero->transform().position() : here;
    engine::Vector3 destination = here;
    // With the boss at x = 10 and the hero at x = 0 the destination is x = 3. At kReach or closer
    // the boss is sent to its own position, so the same arrival path serves both cases.
    if (engine::Vector3::Distance(here, target) > kReach) destination = target + (here - target).normalized() * kReach;
    // Cleared before SetDestination, since a callback run inside that call would otherwise be
    // wiped out and the wait below would not end.
    arrived_ = false;
    movement->SetDestination(destination, [this] { arrived_ = true; }, 1.0f);
    co_await engine::WaitUntil([this] { return arrived_; });
    if (engine::Collider2D* area = clusterArea.Get()) area->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(kWarning);
    if (engine::GameObject* shots = clusterBullets.Get()) shots->SetActive(true);
    AudioManager::PlaySoundStatic("machine_shoots");
    TakeDamage();
    // Must stay after TakeDamage, whose query relies on the area's object being active.
    if (engine::Collider2D* area = clusterArea.Get()) area->gameObject().SetActive(false);
    action = false;
}

void Boss_ClusterBullets::TakeDamage() {
    engine::Collider2D* area = clusterArea.Get();
    if (!area) return;
    // The area's object is active here, so the query sees where it hangs now.
    area->Overlap(engine::ContactFilter2D{.layerMask = layerTarget, .useLayerMask = true, .useTriggers = true}, *overlaps_);
    for (engine::Collider2D* collider : *overlaps_) {
        if (auto* damageable = collider->gameObject().GetComponent<IDamageable>()) {
            // A new packet for each collider, so nothing a receiver writes into it carries over to
            // the next.
            Damager hit = damager();
            damageable->TakeDamage(&hit);
        }
    }
}

void Boss_ClusterBullets::Update() {
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (!action || !gun || !hero) return;
    BossAim::TurnToward(*gun, transform().position(), hero->transform().position(), engine::Time::deltaTime() * 10.0f, 0.0f);
}
