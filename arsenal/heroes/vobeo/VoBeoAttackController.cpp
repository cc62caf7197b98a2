/*
 * Controls the summon's fight through its skeleton: animations are started here, and their events
 * deal the damage. Enabling plays the appearance, whose event lands the summon and hurts and
 * pushes those around it. After that, Update holds a target, turns the body and steers the mover,
 * while Attack plays one of two strike animations. The strike's event sends out slashes and then
 * hurts whatever stands in the strike area. Target, table and damage packet are shared by these
 * steps, so a target lost between Attack and the event cancels the blow.
 */
#include "arsenal/heroes/vobeo/VoBeoAttackController.h"

#include <cmath>

#include "arsenal/heroes/vobeo/VoBeoAutoMove.h"
#include "arsenal/heroes/vobeo/VoBeo_FindTarget.h"
#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/camera/CameraVibrate.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "battle/projectiles/Slash.h"
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/VoBeoDatas.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace {
constexpr int kAttackTrack = 1;
}  // namespace

void VoBeoAttackController::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    slashSource = def.slashSource;
    body = def.body;
    stateAttack = def.stateAttack;
    stateAttack2 = def.stateAttack2;
    stateAppear = def.stateAppear;
    findTargets = def.findTargets;
    effectGround = def.effectGround;
    vobeoMoving = def.vobeoMoving;
    circleCollider = def.circleCollider;
    effectImpact = def.effectImpact;
    database = def.database;
    findTarget = def.findTarget;
    findTargetMag = def.findTargetMag;
    countChainSaw = def.countChainSaw;
    degreeChainSaw = def.degreeChainSaw;
    sizeChainSaw = def.sizeChainSaw;
    rangeChainSaw = def.rangeChainSaw;
    timeDelayToAttack = def.timeDelayToAttack;
}

const TalentDatabase* VoBeoAttackController::TableOrNull() const { return database; }

void VoBeoAttackController::SetRange(float value) {
    r = value;
    // The circle's scale is the range itself, so a value of 3 makes it three times its unit size
    // on each axis.
    if (circleCollider) circleCollider->transform().SetLocalScale(engine::Vector3(r, r, r));
}

void VoBeoAttackController::Awake() {
    Weapon_Attack::Awake();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (!database) engine::LogError("'{}' has no summon table; its strikes deal nothing", gameObject().name);
    if (VoBeo_FindTarget* finder = findTarget.Get()) finder->Range = rangeCheck;
    // The area gets its layers from the weapon, as each slash does in Strike, so both parts of a
    // blow hit the same layers.
    if (Collider_FindTarget* area = findTargets.Get()) area->layerTarget = layerTarget;
}

void VoBeoAttackController::Start() {
    Weapon_Attack::Start();
    if (circleCollider) circleCollider->SetActive(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        // One listener serves all three animations, and the name of the playing entry decides
        // between landing and striking. Events of other animations are ignored.
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            const std::string& name = entry.animationName();
            if (name == stateAppear) {
                Landing();
            } else if (name == stateAttack || name == stateAttack2) {
                Strike(name);
            }
        });
    }
}

void VoBeoAttackController::OnEnable() {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    // Played again on each enabling, so a summon taken from the pool lands anew. The empty
    // animation is queued with the appearance's length as its delay, which frees the track once
    // the appearance has played.
    const float duration = skeleton->state().SetAnimation(kAttackTrack, stateAppear, false).duration();
    skeleton->state().AddEmptyAnimation(kAttackTrack, 0.0f, duration);
}

void VoBeoAttackController::Landing() {
    AudioManager::PlaySoundStatic("VeBeoXuatHien");
    if (findTargetMag) findTargetMag->Range = kMagneticRange;
    Damager packet = damager().Clone();
    // The landing has its own ratio, separate from the one used by strikes.
    if (database) packet.damage *= database->ratioDamageApear;
    const engine::Vector3 right = transform().right();
    const engine::Vector2 push = engine::Vector2(right.x, right.y) * (engine::Time::deltaTime() * kLandingPush);
    if (VoBeo_FindTarget* finder = findTarget.Get()) {
        // Damage and push are looked up separately, so an object that has only one of the two
        // components still gets its share.
        AreaHit::Each(*finder, [&](engine::GameObject& o) {
            if (auto* damageable = o.GetComponent<IDamageable>()) damageable->TakeDamage(&packet);
            // Crates and talent boxes can be hurt but have no body to push.
            if (auto* rigidbody = o.GetComponent<engine::Rigidbody2D>()) rigidbody->AddForce(push);
        });
    }
    if (effectImpact) effectImpact->SetActive(true);
    if (engine::GameObject* mark = PoolingManager::GetObjectPooled(effectGround, transform().position())) {
        mark->transform().SetRotation(transform().rotation());
    }
    CameraVibrate::Vibrate(kShake);
}

void VoBeoAttackController::Update() {
    VoBeo_FindTarget* finder = findTarget.Get();
    if (!finder) return;
    // Keeps the present target or picks a random one from the finder; the rest of the frame
    // depends on whether that left one.
    TargetPick::KeepOrRandom(target, *finder);
    if (target) {
        const engine::Vector3 to = target->transform().position();
        if (body) Facing::EaseUpToward(body->transform(), to, kTurn);
        // The mover gets the way from the summon to the target, not the target's position.
        if (vobeoMoving) vobeoMoving->MoveToAttack(to - transform().position());
    } else {
        // With no target the body eases back to its unrotated pose and the mover is told to look
        // for a position itself.
        if (body) Facing::EaseLocalTo(body->transform(), engine::Quaternion::identity, kTurn);
        if (vobeoMoving) vobeoMoving->detectPos = true;
    }
}

void VoBeoAttackController::Attack() {
    // No animation starts without a target, and so no strike event follows.
    if (!target) return;
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    const int roll = engine::Random::Range(0, 1000);
    // An odd roll plays the second strike and an even one the first. Without a table the load time
    // passed on is 0.
    PlayAttackAnimation(*skeleton, roll % 2 == 1 ? stateAttack2 : stateAttack, database ? database->timeLoad : 0.0f,
                        timeAttack());
}

void VoBeoAttackController::Strike(const std::string& animation) {
    // Done before the target check, so the circle goes out even when the target has vanished since
    // the swing began.
    if (circleCollider) circleCollider->SetActive(false);
    if (!target) return;
    AudioManager::PlaySoundStatic(animation == stateAttack ? "VeBeoAttack" : "VeBeoAttack1");
    // The slashes and the area hit share this one packet, so an enemy reached by both is hurt by
    // both.
    Damager packet = damager().Clone();
    if (database) packet.damage *= database->ratioDamage;
    const engine::Vector2 toward = Facing::Toward(transform().position(), target->transform().position());
    for (int i = 0; i < countChainSaw; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(slashSource, transform().position());
        Slash* slash = o ? o->GetComponent<Slash>() : nullptr;
        // Ends only the slashes; the area hit below still takes place.
        if (!slash) break;
        slash->damager = packet;
        slash->layerTarget = layerTarget;
        slash->Range = rangeChainSaw;
        slash->size = sizeChainSaw;
        const float a = VolleyAngles::Radians(static_cast<float>(VolleyAngles::Fan(i, degreeChainSaw)));
        // Turns the aim by the fan angle without changing its length: (1, 0) turned by 90 degrees
        // becomes (0, 1).
        const engine::Vector2 dir(toward.x * std::cos(a) - toward.y * std::sin(a), toward.x * std::sin(a) + toward.y * std::cos(a));
        slash->Fire(dir * kSlashSpeed);
    }
    if (Collider_FindTarget* area = findTargets.Get()) {
        std::vector<engine::GameObject*> inside = area->FindTargets();
        // Leaves each object in the list once, so one found several times takes the area damage a
        // single time.
        TargetPick::Unique(inside);
        // Taking damage can run code that removes other objects on the list. The refs are tested
        // again at each step, so one that has gone is skipped instead of being reached through a
        // stale pointer.
        const std::vector<engine::Ref<engine::GameObject>> kept(inside.begin(), inside.end());
        for (const engine::Ref<engine::GameObject>& o : kept) {
            if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&packet);
        }
    }
}
