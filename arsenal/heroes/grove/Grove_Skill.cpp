/*
 * Runs a skill in two stages: Action plays the cast on its own animation track, and the cast's
 * event starts IEVines, which switches the vine object on for timeAction seconds and then off
 * again. Switching that object on is what starts the damage, because ThornVines runs its hurting
 * loop from OnEnable until OnDisable. The packet is written into the vines before they are
 * activated, so the first pass of the loop already carries it.
 */
#include "arsenal/heroes/grove/Grove_Skill.h"

#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/Hero_Data.h"
#include "core/tables/heroes/GroveDatabase.h"
#include "engine/animation/SkeletonAnimator.h"

void ThornVines::Awake() {
    if (findTargets) findTargets->layerTarget = layerTargets;
}

void ThornVines::OnEnable() {
    // Stopping first keeps a single loop per activation; two at once would hurt at double the
    // rate.
    StopAllCoroutines();
    StartCoroutine(IEHurt(this));
}

void ThornVines::OnDisable() { StopAllCoroutines(); }

void ThornVines::OnObjectDestroyed() { StopAllCoroutines(); }

engine::Routine ThornVines::IEHurt(ThornVines* self) {
    for (;;) {
        if (Collider_FindTarget* area = self->findTargets.Get()) {
            // Collected first: a target knocked down by the thorns changes what the vines overlap.
            std::vector<engine::Ref<engine::GameObject>> inside;
            for (engine::GameObject* o : area->FindTargets()) inside.emplace_back(o);
            for (const auto& o : inside) {
                // Each reference is tested at its own turn, since an earlier hit in the same pass
                // may have removed the object.
                if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&self->damager);
            }
        }
        // The wait comes after the pass, so the first hit is not delayed by a tick. Vines that
        // stand for 2 s make about 20 passes.
        co_await engine::WaitForSeconds(kTick);
    }
}

namespace {
// Gives null when there is no owner or its current data is of another type. The callers then fall
// back to a duration of 0 and a ratio of 1.
const GroveData* Stats(const Hero_Data* owner) {
    return owner ? dynamic_cast<const GroveData*>(owner->currentData.get()) : nullptr;
}
}  // namespace

void Grove_Skill::Awake() {
    Hero_Skill::Awake();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (skeletonAnimation) {
        skeletonAnimation->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
                // The listener also hears events of other animations on this skeleton, so the name
                // picks out the cast.
                if (entry.animationName() == stateAction) StartCoroutine(IEVines(this));
            });
    }
}

float Grove_Skill::timeAction() const {
    const GroveData* stats = Stats(data.Get());
    return stats ? stats->timeMainSkill : 0.0f;
}

Damager Grove_Skill::damager() {
    Damager packet = Hero_Skill::damager();
    const GroveData* stats = Stats(data.Get());
    packet.damage *= stats ? stats->ratioDamge : 1.0f;
    return packet;
}

void Grove_Skill::Action() {
    Hero_Skill::Action();
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        // A figure without a skeleton has no cast to wait for.
        StartCoroutine(IEVines(this));
        return;
    }
    engine::TrackEntry& entry = skeleton->state().SetAnimation(2, stateAction, false);
    // The empty animation is queued behind the full length of the cast and clears the track, so
    // the last cast pose does not stay on the figure.
    skeleton->state().AddEmptyAnimation(2, 0.0f, entry.duration());
}

void Grove_Skill::OnObjectDestroyed() {
    Hero_Skill::OnObjectDestroyed();
    // If IEVines is cut off during its wait, its closing lines do not run and the flag would stay
    // raised.
    SetIsSkilling(false);
}

engine::Routine Grove_Skill::IEVines(Grove_Skill* self) {
    engine::GameObject* vines = self->thornVineObj.Get();
    if (auto* thorns = vines ? vines->GetComponent<ThornVines>() : nullptr) thorns->damager = self->damager();
    if (vines) vines->SetActive(true);
    self->SetIsSkilling(true);
    co_await engine::WaitForSeconds(self->timeAction());
    self->SetIsSkilling(false);
    if (vines) vines->SetActive(false);
}
