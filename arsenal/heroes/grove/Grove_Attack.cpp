/*
 * Splits an attack in two: Attack only plays the animation, and the skeleton event raised during
 * it calls Strike, which takes spikes from the pool and fires them. The rhythm comes from the
 * talent table, while burst size, damage ratio and search radius are fields that a talent change
 * overwrites for later strikes. The listener is registered in Awake, once the skeleton has been
 * found.
 */
#include "arsenal/heroes/grove/Grove_Attack.h"

#include "arsenal/kit/GroundSpikes.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/GroveAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/GameObject.h"

engine::Vector2 Grove_FindTarget::posCheck() const {
    return GameExtension::ToPosition2D(TargetPick::HeroPosition(transform()));
}

void Grove_Attack::Awake() {
    Weapon_Attack::Awake();
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<GroveAttackDatabase>(TalentID::groveAttack);
    if (!database) engine::LogError("Grove's strike has no groveAttack table; it stays still");
    if (findTarget) findTarget->Range = rangeCheck;
    if (skeletonAnimation) {
        skeletonAnimation->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
                // The listener hears events from all of the skeleton's animations, so the name
                // keeps the others from setting off a burst.
                if (entry.animationName() == stateAttack) Strike();
            });
    }
}

void Grove_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
}

float Grove_Attack::timeAttack() const { return TableTimeAttack(database); }

float Grove_Attack::timeLife() const { return TableTimeLife(database); }

void Grove_Attack::Attack() {
    // Without its table the strike has no rhythm, and would otherwise come every frame.
    if (!database) return;
    // The strike falls when the animation reaches its event, not at this call, and without a
    // skeleton none comes.
    if (skeletonAnimation) PlayAttackAnimation(*skeletonAnimation, stateAttack, database->timeLoad, timeAttack());
}

void Grove_Attack::Strike() {
    AudioManager::PlaySoundStatic("Sword Woosh 2");
    engine::GameObject* o = PoolingManager::GetObjectPooled(groundSource, transform().position());
    auto* spikes = o ? o->GetComponent<GroundSpikes>() : nullptr;
    if (!spikes) return;
    // One size drives both the scale and the Range below, so the spikes' look and their reach grow
    // together.
    o->transform().SetLocalScale(engine::Vector3(size, size, size));
    spikes->damager = damager().Clone();
    // The ratio goes onto the spikes' own copy: damage 100 with ratio 1.5 gives 150 on each
    // strike, with no build-up.
    spikes->damager.damage *= ratioDamage;
    spikes->layerTarget = layerTarget;
    spikes->Range = size;
    spikes->Fire();
}

void Grove_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::groveAttack);
    if (!level || !database) return;
    // The radius is the same at every level of the talent; only size and ratio follow the table.
    rangeCheck = kRangeTalent;
    // The finder holds its own copy of the radius, so a new value has to be passed on to it.
    if (findTarget) findTarget->Range = rangeCheck;
    // Size and ratio are looked up separately, and a missing entry keeps that field's earlier
    // value.
    if (auto v = PerLevel(database->sizes, *level)) size = *v;
    if (auto v = PerLevel(database->ratioDamges, *level)) ratioDamage = *v;
    ResetAttack();
}
