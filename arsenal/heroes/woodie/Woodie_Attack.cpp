/*
 * Aims Woodie's gun and fires its shots, which are timed by animation and not by Attack itself.
 * Update keeps the target and turns the arm; Attack only starts an animation, and the skeleton's
 * events then call OnAnimationEvent. An ordinary attack shoots from that event, while a skill
 * animation's event sets `isCastSkill`, after which Update fires a volley every `kVolleyFrames`
 * frames. Every shot goes through Shoot, which fills in a pooled BulletTriggerWoodie.
 */
#include "arsenal/heroes/woodie/Woodie_Attack.h"

#include <algorithm>
#include <cmath>

#include "arsenal/heroes/woodie/BulletTriggerWoodie.h"
#include "arsenal/heroes/woodie/Woodie_FindTarget.h"
#include "arsenal/heroes/woodie/Woodie_Skill.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/hero/CharacterAnimState.h"
#include "battle/hero/Hero_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/WoodieAttackDatabase.h"
#include "engine/time/Random.h"

namespace {
constexpr int kAttackTrack = 1;
// The volley of the skill: five shots, the aim's x moved by these, in this order.
constexpr float kVolleyOffsets[] = {2.0f, 1.0f, 0.0f, -1.0f, -2.0f};
}  // namespace

void Woodie_Attack::Awake() {
    Weapon_Attack::Awake();
    skill = gameObject().GetComponentInParent<Woodie_Skill>(true);
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (!characterAnimState) characterAnimState = owner.GetComponent<CharacterAnimState>();
    database = FetchTalent<WoodieAttackDatabase>(TalentID::woodieAttack);
    if (!database) engine::LogError("Woodie's gun has no woodieAttack table; it never reloads");
    findTarget = gameObject().GetComponent<Woodie_FindTarget>();
    // Only a starting value: Update sets `kRange` before each search.
    if (findTarget) findTarget->Range = Woodie_FindTarget::kCreatedRange;
}

void Woodie_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            OnAnimationEvent(entry.animationName());
        });
    } else {
        engine::LogError("'{}' has no skeleton; Woodie's gun never fires", gameObject().name);
    }
}

float Woodie_Attack::TimeLoad() const { return database ? database->timeLoad : 0.0f; }

float Woodie_Attack::timeAttack() const { return TableTimeAttack(database); }

float Woodie_Attack::timeLife() const { return TableTimeLife(database); }

bool Woodie_Attack::Skilling() const { return skill && skill->IsSkilling(); }

void Woodie_Attack::Update() {
    if (Woodie_FindTarget* finder = findTarget.Get()) {
        finder->Range = kRange;
        const engine::Vector3 hero = TargetPick::HeroPosition(transform());
        // Nearness is measured from the hero's position, not from the gun's own transform.
        TargetPick::KeepOrNearest(target, *finder, GameExtension::ToPosition2D(hero));
    }
    if (target) {
        pointAttack = target->transform().position();
        Turn();
        const engine::Vector3 at = transform().position();
        if (bodyHero) Facing::Mirror(bodyHero->transform(), pointAttack.x >= at.x);
        const float dy = pointAttack.y - at.y;
        // Attack reads this to choose the upward, downward or level skill animation.
        isUp = dy > 0.0f ? 1 : (dy < 0.0f ? -1 : 0);
    } else if (body) {
        Facing::EaseLocalTo(body->transform(), engine::Quaternion::identity, kTurn);
    }
    // Counts frames, not seconds, and runs outside the skill too, so the first volley waits for
    // the next multiple: if `kVolleyFrames` were 10, a cast starting at count 23 would fire first
    // at 30.
    timeCast += 1.0f;
    if (isCastSkill && std::fmod(timeCast, static_cast<float>(kVolleyFrames)) == 0.0f) Volley();
    // The arm eases a second time in the frame, after the volley left along its old heading.
    if (target) Turn();
}

void Woodie_Attack::Turn() {
    if (engine::GameObject* arm = body.Get()) Facing::EaseUpToward(arm->transform(), pointAttack, kTurn);
}

void Woodie_Attack::Attack() {
    if (!target) return;
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->state();
    // The skill animation loops on its track, so it is removed, and the pose reset, before another
    // animation starts.
    state.ClearTracks();
    skeleton->skeleton().SetToSetupPose();
    if (!Skilling()) {
        // Volleys stop here and not when the skill ends: they go on until the next Attack that has
        // a target.
        isCastSkill = false;
        if (characterAnimState) characterAnimState->isCastSkill = false;
        const std::string* states[] = {&stateAttack, &stateAttack1, &stateAttack2};
        PlayAttackAnimation(*skeleton, *states[engine::Random::Range(0, 3)], TimeLoad(), timeAttack());
        return;
    }
    if (characterAnimState) characterAnimState->isCastSkill = true;
    const std::string& name = isUp > 0 ? stateSkillUp : (isUp < 0 ? stateSkillDown : stateSkill);
    engine::TrackEntry& entry = state.SetAnimation(kAttackTrack, name, true);
    const float wait = timeAttack();
    // The loop is sped up to fit the attack interval but never slowed: load 2 with wait 0.5 plays
    // at 4, load 0.5 with wait 2 stays at 1. A zero wait would divide by zero, so it plays at
    // normal speed.
    entry.timeScale = wait > 0.0f ? std::max(1.0f, TimeLoad() / wait) : 1.0f;
}

void Woodie_Attack::OnAnimationEvent(const std::string& animation) {
    if (animation == stateSkill || animation == stateSkillUp || animation == stateSkillDown) {
        isCastSkill = true;
        return;
    }
    // An attack animation can still be playing when the skill begins or the target is lost; its
    // events then shoot nothing.
    if (Skilling() || !target) return;
    // `stateAttack` fires the one special shot, `stateAttack1` the fan of three, and
    // `stateAttack2` both, four shots in all. Only the middle shot of the fan bounces.
    const bool special = animation == stateAttack || animation == stateAttack2;
    const bool fan = animation == stateAttack1 || animation == stateAttack2;
    const engine::Vector2 aim = Aim();
    if (special) Shoot(bulletSource2, aim, true);
    if (fan) {
        Shoot(bulletSource, aim, true);
        Shoot(bulletSource, aim - engine::Vector2(kSideShot, 0.0f), false);
        Shoot(bulletSource, aim + engine::Vector2(kSideShot, 0.0f), false);
    }
}

engine::Vector2 Woodie_Attack::Aim() const {
    if (!target) return engine::Vector2::zero;
    const engine::Vector3 d = target->transform().position() - transform().position();
    return engine::Vector2(d.x, d.y);
}

void Woodie_Attack::Volley() {
    if (target) {
        const engine::Vector2 aim = Aim();
        // The shift is applied before Shoot sets the length, so it changes the angle: for a target
        // 4 units straight up, the outer shots lean about 27 degrees and the next ones 14. At 8
        // units up the outer ones lean only 14.
        for (float dx : kVolleyOffsets) Shoot(bulletSource3, aim + engine::Vector2(dx, 0.0f), false);
        return;
    }
    if (bodyHero) Facing::Mirror(bodyHero->transform(), true);
    const engine::Vector3 right = body ? body->transform().right() : transform().right();
    // With no target a single shot leaves along the arm's own right axis, which is easing back to
    // rest.
    Shoot(bulletSource3, engine::Vector2(right.x, right.y), false);
}

void Woodie_Attack::Shoot(const engine::TemplateRef& source, engine::Vector2 aim, bool bouncing) {
    const engine::Vector3 from = posAttack ? posAttack->transform().position() : transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(source, from);
    auto* shot = o ? o->GetComponent<BulletTriggerWoodie>() : nullptr;
    if (!shot) return;
    // The packet is made anew for each shot. All values go in before Fire, since a pooled shot
    // still carries those of its last flight.
    shot->damager = damager();
    shot->canBounchy = bouncing;
    if (bouncing) shot->limitBounchy = levelTalent;
    shot->rangeExplosive = ratioRange;
    shot->ratioDamageExplosive = ratioDamage;
    const float length = aim.magnitude();
    // Only the direction of the aim counts: (3, 4) has length 5 and becomes (0.6, 0.8) times
    // `kShotLength`. A zero aim cannot be scaled and gives a flight that ends where it began.
    shot->Fire(length > 0.0f ? aim * (kShotLength / length) : engine::Vector2::zero);
}

void Woodie_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::woodieAttack);
    // No level comes back when the event is not about this talent, and the gun then stays as it
    // is.
    if (!level || !database) return;
    levelTalent = *level;
    // A level without an entry in the table keeps the previous ratio.
    if (const auto range = PerLevel(database->ratioRangeExplosive, *level)) ratioRange = *range;
    if (const auto ratio = PerLevel(database->ratioDamageExplosive, *level)) ratioDamage = *ratio;
    ResetAttack();
}
