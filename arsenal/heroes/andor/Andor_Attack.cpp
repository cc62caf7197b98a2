/*
 * Runs the sword in three steps that share one target. Update keeps a target and turns the body
 * toward it, Attack starts the swing animation, and that animation's event calls Swing, which
 * throws the slashes and then cuts what the blade overlaps. Attack itself deals no damage. The
 * target can vanish between the animation's start and its event, so Attack and Swing each test it.
 * A talent change rewrites the search range and the fan's numbers, which the next Swing picks up.
 */
#include "arsenal/heroes/andor/Andor_Attack.h"

#include "arsenal/heroes/andor/Andor_FindTarget.h"
#include "arsenal/heroes/andor/Andor_Skill.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/Hero_Data.h"
#include "battle/projectiles/Slash.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/AndorAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Quaternion.h"

void Andor_Attack::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    slashSource = def.slashSource;
    body = def.body;
    stateAttack = def.stateAttack;
    findTargets = def.findTargets;
    effectHit = def.effectHit;
    findTarget = def.findTarget;
    timeDelayToAttack = def.timeDelayToAttack;
}

void Andor_Attack::Awake() {
    Weapon_Attack::Awake();
    skill = gameObject().GetComponentInParent<Andor_Skill>(true);
    // The skeleton is the hero's body, a child of the hero rather than of the sword.
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<AndorAttackDatabase>(TalentID::andorAttack);
    if (!database) engine::LogError("Andor's sword has no andorAttack table; it stays still");
    // The finders hold their own copies of range and layers, so the sword's values are written
    // into them here. A later change of rangeCheck must be written again, as OnOwnTalentChanged
    // does.
    if (findTarget) findTarget->Range = rangeCheck;
    if (findTargets) findTargets->layerTarget = layerTarget;
    if (skeletonAnimation) {
        skeletonAnimation->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
                // The listener also hears events of other animations on this skeleton, so the name
                // decides. Each event inside the attack animation swings once: two events would
                // mean two swings.
                if (entry.animationName() == stateAttack) Swing();
            });
    }
}

void Andor_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
}

float Andor_Attack::timeAttack() const { return TableTimeAttack(database); }

float Andor_Attack::timeLife() const { return TableTimeLife(database); }

void Andor_Attack::Update() {
    if (Andor_FindTarget* finder = findTarget.Get()) TargetPick::KeepOrRandom(target, *finder);
    if (engine::Transform* turning = body.Get()) Facing::EaseUpTowardOrRest(*turning, target.Get(), kTurn);
}

void Andor_Attack::Attack() {
    // Without its table the sword has no rhythm, and would otherwise swing every frame.
    if (!target || !database || (skill && skill->IsSkilling())) return;
    if (skeletonAnimation) PlayAttackAnimation(*skeletonAnimation, stateAttack, database->timeLoad, timeAttack());
}

void Andor_Attack::Swing() {
    if (!target) return;
    AudioManager::PlaySoundStatic("Sword Woosh 2");
    // The ratio is applied to a clone, which keeps the scaling out of the packet that damager()
    // hands over. Slashes and blade share this scaled packet.
    Damager packet = damager().Clone();
    packet.damage *= ratioDamage;

    const engine::Vector3 from = transform().position();
    const engine::Vector2 aim = Facing::Toward(from, target->transform().position());
    // A count of 0 throws no slashes and leaves the blade's cut as the whole swing.
    for (int i = 0; i < countChainSaw; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(slashSource, from);
        auto* slash = o ? o->GetComponent<Slash>() : nullptr;
        if (!slash) continue;
        slash->damager = packet;
        slash->damager.effect = effectHit;
        slash->layerTarget = layerTarget;
        slash->Range = rangeChainSaw;
        slash->size = sizeChainSaw;
        // Fan gives the i-th slash its angle in degrees, and the rotation about z turns the aim by
        // it. An aim of (1, 0) turned by 90 degrees becomes (0, 1), so Fire receives (0, 5).
        const engine::Vector3 turned =
            engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(VolleyAngles::Fan(i, degreeChainSaw))) *
            engine::Vector3(aim.x, aim.y, 0.0f);
        slash->Fire(engine::Vector2(turned.x, turned.y) * kSlashReach);
    }

    Collider_FindTarget* blade = findTargets.Get();
    // Without a blade the swing ends here, with the slashes already thrown.
    if (!blade) return;
    packet.effect = effectHit;
    // Collected first: a target knocked down by the swing changes what the blade overlaps.
    std::vector<engine::Ref<engine::GameObject>> inside;
    for (engine::GameObject* o : blade->FindTargets()) inside.emplace_back(o);
    for (const auto& o : inside) {
        // The reference is tested at its turn, because an earlier hit in this loop may have
        // removed the object.
        if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&packet);
    }
}

void Andor_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::andorAttack);
    if (!level || !database) return;
    rangeCheck = kRangeTalent;
    if (findTarget) findTarget->Range = rangeCheck;
    TakeLevel(*database, *level);
    // Comes last, so the attack is reset with the new level's values already in place.
    ResetAttack();
}
