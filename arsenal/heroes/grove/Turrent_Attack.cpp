/*
 * Plants pooled turrets that live and shoot on their own. Attack starts IEPlant, which takes one
 * object per planting point, fills in its life and packet, and only then initialises it, because
 * that starts the life countdown. The turret then plays its appearance, counts down and
 * deactivates itself, while its attack animation calls Shoot through an event. The planter keeps
 * no reference to what it planted, so a later level changes only the turrets planted after it.
 */
#include "arsenal/heroes/grove/Turrent_Attack.h"

#include "battle/damage/ObjectInit.h"
#include "battle/projectiles/Bullet.h"
#include "core/pools/PoolingManager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"

void Turrent_Attack::Apply(const Def& def) {
    turrentSource = def.turrentSource;
    layerTarget = def.layerTarget;
    spawnPoints = def.spawnPoints;
    timeDelayToAttack = def.timeDelayToAttack;
}

void Turrent_Attack::Awake() {
    TalentWeapon::Awake();
    listPosSpawnTurrents.clear();
    // Without a parent for the points the list stays empty, and IEPlant then plants nothing.
    if (engine::Transform* points = spawnPoints.Get()) {
        for (int i = 0; i < points->childCount(); ++i) listPosSpawnTurrents.emplace_back(&points->GetChild(i));
    }
}

void Turrent_Attack::OnLevel(int level) {
    activate = true;
    Read(database->cooldowns, level, cooldown);
    Read(database->counTurrents, level, count);
    // The class default for the life is 0, so turrets have a lasting life only once a level has
    // supplied one.
    Read(database->timeLifes, level, timeLifeTurrent);
    Read(database->ratioDamages, level, ratioDamage);
}

void Turrent_Attack::Attack() { StartCoroutine(IEPlant(this)); }

engine::Routine Turrent_Attack::IEPlant(Turrent_Attack* self) {
    // More turrets than planting points would stack on none: the points bound the volley.
    const int n = std::min(self->count, static_cast<int>(self->listPosSpawnTurrents.size()));
    // With a count of 5 and 3 points this runs 3 times.
    for (int i = 0; i < n; ++i) {
        engine::Transform* at = self->listPosSpawnTurrents[static_cast<std::size_t>(i)].Get();
        // A point that has gone, or a pool that gives nothing, skips this turret but still uses up
        // its frame.
        engine::GameObject* o = at ? PoolingManager::GetObjectPooled(self->turrentSource, at->position()) : nullptr;
        if (auto* turret = o ? o->GetComponent<Grove_Turrent_Attack>() : nullptr) {
            // A pooled turret still holds the values of its last use, so both are overwritten
            // before it is initialised.
            turret->timeLife = self->timeLifeTurrent;
            turret->Damager_ = self->damager();
            if (auto* init = o->GetComponent<ObjectInit>()) {
                init->InitObject();
            } else {
                // Without an ObjectInit component nothing else here would start the turret's
                // countdown, so it is told directly.
                turret->OnObjectInited();
            }
        }
        co_await engine::NextFrame();
    }
}

void Grove_Turrent_Attack::Apply(const Def& def) {
    bulletSource = def.bulletSource;
    posAttack = def.posAttack;
    body = def.body;
    stateAttack = def.stateAttack;
    stateApear = def.stateApear;
}

void Grove_Turrent_Attack::Awake() {
    Ally_Attack::Awake();
    // Bullets take the finder's mask, so they hit the same layers the turret searches. Without a
    // finder the mask keeps its default of 0.
    if (findTarget) layerMask = findTarget->layerTarget;
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (skeletonAnimation) {
        skeletonAnimation->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
                if (entry.animationName() == stateAttack) Shoot();
            });
    }
}

void Grove_Turrent_Attack::OnObjectInited() {
    Ally_Attack::OnObjectInited();
    // The countdown runs under a fixed name so that a reused turret can stop the old one alone. An
    // old countdown left running would switch the turret off before its new life is over.
    StopCoroutine("Grove_Turrent_Attack.life");
    if (gameObject().activeInHierarchy()) StartCoroutine("Grove_Turrent_Attack.life", IELife(this));
}

void Grove_Turrent_Attack::OnObjectDestroyed() { StopAllCoroutines(); }

void Grove_Turrent_Attack::OnDisable() { StopAllCoroutines(); }

engine::Routine Grove_Turrent_Attack::IELife(Grove_Turrent_Attack* self) {
    float appear = 0.0f;
    if (engine::SkeletonAnimator* skeleton = self->skeletonAnimation.Get()) {
        engine::TrackEntry& entry = skeleton->state().SetAnimation(2, self->stateApear, false);
        appear = entry.duration();
        skeleton->state().AddEmptyAnimation(2, kBlend, appear);
    }
    // The life starts only after the appearance: 0.5 s of appearing and a timeLife of 3 make about
    // 3.5 s in place. Without a skeleton the appearance takes no time.
    co_await engine::WaitForSeconds(appear);
    float remaining = self->timeLife;
    // Each step waits at least kStep, so the real life runs slightly over timeLife. A life of 0
    // skips the loop, and the turret leaves as soon as it has appeared.
    while (remaining > 0.0f) {
        remaining -= kStep;
        co_await engine::WaitForSeconds(kStep);
    }
    self->gameObject().SetActive(false);
}

// The enemy passed in is not used: Shoot aims at `target` as it stands when the event comes.
void Grove_Turrent_Attack::Attack(engine::GameObject&) {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        // A turret drawn without a skeleton still shoots.
        Shoot();
        return;
    }
    engine::TrackEntry& entry = skeleton->state().SetAnimation(1, stateAttack, false);
    skeleton->state().AddEmptyAnimation(1, kBlend, entry.duration());
}

void Grove_Turrent_Attack::Shoot() {
    const engine::GameObject* at = target.Get();
    // The target may have gone between the start of the animation and its event; the shot is then
    // dropped.
    if (!at) return;
    const engine::Vector3 from = posAttack ? posAttack->position() : transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, from);
    auto* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->damager = Damager_;
    bullet->layerTarget = layerMask;
    engine::Vector3 dir = at->transform().position() - from;
    dir.z = 0.0f;
    const float length = dir.magnitude();
    // The aim point lies kShotReach away along the flattened direction, however near the enemy is.
    // An enemy 3 across and 4 up is 5 away, so the factor is 20 / 5 = 4 and the point is 12 across
    // and 16 up. When the two places almost coincide there is no direction to divide by, and the
    // enemy's own position is used.
    bullet->Fire(length > 1e-5f ? from + dir * (kShotReach / length) : at->transform().position());
}
