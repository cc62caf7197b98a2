/*
 * Splits a shot into aim, animation and release. Update hands target, aim point, lookTarget and
 * isUp to Bow::Track; Attack uses up lookTarget and plays the animation that isUp selects; that
 * animation's event calls Shoot, which looses the arrows and starts the hold. The action flag
 * marks the hold and is passed to the tracking.
 */
#include "arsenal/heroes/farious/FariousAttack.h"

#include "arsenal/heroes/farious/Farious_FindTarget.h"
#include "arsenal/heroes/farious/Farious_Skill.h"
#include "arsenal/kit/Bow.h"
#include "battle/hero/Hero_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/talents/FariousAttackDatabase.h"

void FariousAttack::Awake() {
    Weapon_Attack::Awake();
    findTarget = gameObject().GetComponent<Farious_FindTarget>();
    skill = gameObject().GetComponentInParent<Farious_Skill>(true);
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<FariousAttackDatabase>(TalentID::furiousAttack);
    if (!database) engine::LogError("Farious's bow has no furiousAttack table; the talent changes nothing");
}

void FariousAttack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
    countBullet = 1;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            const std::string& name = entry.animationName();
            // Other animations on the same skeleton raise events too; only the three shot
            // animations may loose arrows.
            if (name == stateAttack || name == stateAttackUp || name == stateAttackDown) Shoot();
        });
    }
}

void FariousAttack::OnObjectInited() {
    // A hold cut short would leave this set, and the bow would start its next use still holding
    // its aim.
    action = false;
    Weapon_Attack::OnObjectInited();
}

float FariousAttack::range() const { return skill && skill->IsSkilling() ? kSkillRange : kRange; }

Damager FariousAttack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    // A base packet of 10 damage becomes 30, scaled on a clone rather than on what the base class
    // hands over.
    packet.damage *= kPacket;
    return packet;
}

void FariousAttack::Update() {
    Farious_FindTarget* finder = findTarget.Get();
    if (!finder) return;
    // The range is left alone during a hold, so a gate that opens or closes meanwhile changes the
    // reach only afterwards.
    if (!action) finder->Range = range();
    Bow::Track({target, pointAttack, lookTarget, isUp}, transform(), *finder, body.Get(), bodyHero.Get(), action, kTurn);
}

void FariousAttack::Attack() {
    if (skill && skill->IsSkilling()) return;
    if (!target || !lookTarget) return;
    // Used up by this shot: the tracking has to find the arm on target again before the next one.
    lookTarget = false;
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->state();
    // Clearing the tracks and resetting the pose keeps the former animation from showing through
    // the shot.
    state.ClearTracks();
    skeleton->skeleton().SetToSetupPose();
    // Above 0 picks the upward shot, below 0 the downward one, and 0 the level one.
    const std::string& name = isUp > 0 ? stateAttackUp : (isUp < 0 ? stateAttackDown : stateAttack);
    const float duration = state.SetAnimation(1, name, false).duration();
    state.AddEmptyAnimation(1, 0.0f, duration);
}

void FariousAttack::Shoot() {
    engine::GameObject* arm = body.Get();
    Farious_FindTarget* finder = findTarget.Get();
    // The target may have gone since Attack; the animation then plays out without arrows.
    if (!target || !arm || !finder) return;
    Bow::Loose(arm->transform(), {.source = arrowSource, .layerTarget = finder->layerTarget, .count = countBullet},
               [this] { return damager(); });
    // An earlier hold must be stopped first, or its end would clear action during the new one.
    // With shots 0.3 s apart, the second hold would end after 0.1 s instead of 0.4 s.
    StopCoroutine(hold_);
    hold_ = StartCoroutine(IEHold(this));
}

engine::Routine FariousAttack::IEHold(FariousAttack* self) {
    self->action = true;
    co_await engine::WaitForSeconds(kHold);
    self->action = false;
}

void FariousAttack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::furiousAttack);
    if (!level || !database) return;
    // When the table yields no count for the level, the current count stays.
    if (const auto count = PerLevel(database->countArrows, *level)) countBullet = *count;
    // From level 6 on the rhythm factor is 0.65 instead of 0.9.
    maxLevel = *level > 5;
    ResetAttack();
}
