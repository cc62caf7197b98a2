/*
 * Keeps one target near the hero and, at the rhythm from the talent table, breathes a flame that
 * ticks damage over an area. The two searches have separate jobs: findTarget decides whether to
 * breathe at all, while findTargets collects what each tick hits. Update refreshes the target that
 * Attack reads, and Attack restarts the particles, starts the damage coroutine and plays the
 * animation. The linked skill only shortens the interval, through its IsSkilling state.
 */
#include "arsenal/heroes/fiden/Fiden_Attack.h"

#include <algorithm>

#include "arsenal/heroes/fiden/Fiden_FindTarget.h"
#include "arsenal/heroes/fiden/Fiden_Skill.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "engine/runtime/LentList.h"
#include "core/tables/talents/FidenAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/render/ParticleSystem.h"

void Fiden_Attack::Apply(const Def& def) {
    stateAttack = def.stateAttack;
    fire = def.fire;
    fireObject = def.fireObject;
    findTargets = def.findTargets;
    layerTarget = def.layerTarget;
    findTarget = def.findTarget;
    timeDelayToAttack = def.timeDelayToAttack;
}

void Fiden_Attack::Awake() {
    Weapon_Attack::Awake();
    skill = gameObject().GetComponentInParent<Fiden_Skill>(true);
    // The skeleton is the hero's body, a child of the hero rather than of this weapon.
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<FidenAttackDatabase>(TalentID::fidenAttack);
    if (!database) engine::LogError("Fiden's breath has no fidenAttack table; it stays still");
    // Replaces the Range the finder got from its own Def, so the reach is 5 whatever was set
    // there.
    if (findTarget) findTarget->Range = kReach;
    if (findTargets) findTargets->layerTarget = layerTarget;
}

void Fiden_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
}

float Fiden_Attack::timeAttack() const {
    const bool skilling = skill && skill->IsSkilling();
    // An interval of 2 s from the table becomes 0.2 s during the skill. With no skill found among
    // the parents the normal rhythm holds.
    return TableTimeAttack(database) * (skilling ? kSkillRhythm : 1.0f);
}

float Fiden_Attack::timeLife() const { return TableTimeLife(database); }

void Fiden_Attack::Update() {
    Fiden_FindTarget* finder = findTarget.Get();
    if (!finder) return;
    // A target is kept for as long as the finder accepts it, so the breath doesn't switch whenever
    // another enemy comes nearer. When the search finds nothing, target becomes empty and Attack
    // does nothing.
    if (!target || !finder->AcceptTarget(target.Get())) target = finder->FindTarget();
}

void Fiden_Attack::Attack() {
    // Without its table the breath has no rhythm, and would otherwise burn every frame.
    if (!target || !database) return;
    if (fire) {
        fire->SetActive(true);
        if (auto* particles = fire->GetComponent<engine::ParticleSystem>()) {
            // Stopped and cleared before playing, so that the effect starts from its beginning
            // even when the previous breath is still showing.
            particles->Stop();
            particles->Clear();
            particles->Play();
        }
    }
    // Each breath runs its own flame without ending the one before. When attacks come less than a
    // second apart, as they can during the skill, the flames overlap and each deals its own ticks.
    StartCoroutine(IEFlame(this));
    if (skeletonAnimation) {
        PlayAttackAnimation(*skeletonAnimation, stateAttack, database->timeLoad, timeAttack());
    }
}

engine::Routine Fiden_Attack::IEFlame(Fiden_Attack* self) {
    AudioManager::PlaySoundStatic("BABY BREATHING FIRE 4");
    // Counted down in single precision: 0.8 - 4 x 0.2 stays just above zero, so five ticks.
    float remaining = kFlameTime;
    while (remaining > 0.0f) {
        if (Collider_FindTarget* area = self->findTargets.Get()) {
            // Built anew at each tick, so a change in damage during a flame counts from the next
            // tick on. All targets of one tick share this packet.
            Damager packet = self->damager();
            // Collected first: a target knocked down by the tick changes what the area overlaps.
            // The lists are lent for this tick only, never across the wait below.
            static std::vector<engine::GameObject*> keptFound;
            static std::vector<engine::Ref<engine::GameObject>> keptInside;
            engine::LentList found(keptFound);
            engine::LentList inside(keptInside);
            area->CollectTargets(*found);
            for (engine::GameObject* o : *found) inside->emplace_back(o);
            for (const auto& o : *inside) {
                // The reference is tested again here because an earlier hit in the same tick may
                // have destroyed this target.
                if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&packet);
            }
        }
        remaining -= kFlameTick;
        // The wait follows every tick, the last one too: hits fall at about 0, 0.2, 0.4, 0.6 and
        // 0.8 s, and the coroutine ends at about 1 s.
        co_await engine::WaitForSeconds(kFlameTick);
    }
}

void Fiden_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::fidenAttack);
    if (!level || !database) return;
    const auto size = PerLevel(database->sizeBurn, *level);
    // Without a size for this level nothing changes, and the running reload isn't reset either.
    if (!size) return;
    sizeBurn = *size;
    // The size is set outright, not multiplied: going from 1.2 to 1.5 gives a scale of 1.5, not
    // 1.8.
    if (fireObject) fireObject->transform().SetLocalScale(engine::Vector3(sizeBurn, sizeBurn, sizeBurn));
    ResetAttack();
}
