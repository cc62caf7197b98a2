/*
 * Runs the pet's fight in two linked halves: each frame Update keeps a target and either chases it
 * or lets the dog settle, while Attack merely starts the animation whose event calls Hit. Hit then
 * starts IEFire, which gathers what the hit circle overlaps, throws the blade waves and deals the
 * bite damage last. The held target links the halves, since both Attack and Hit start nothing
 * without one. A change of the hero's sword talent reloads the wave numbers from the table and
 * resets the attack.
 */
#include "arsenal/pet/Vehicle_DogAutoAttackCastSkill.h"

#include <algorithm>
#include <vector>

#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "arsenal/kit/VolleyAngles.h"
#include "arsenal/pet/PetDogAutoMove.h"
#include "arsenal/pet/PetDog_FindTarget.h"
#include "arsenal/vehicles/VehicleAnimation.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/IDamageable.h"
#include "battle/projectiles/Slash.h"
#include "battle/run/GamePlay_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/SlashFanTalentDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Quaternion.h"

// Must run before Awake, which copies layerTarget into findTargets; a later call would leave that
// finder on the old mask.
void Vehicle_DogAutoAttackCastSkill::Apply(const Def& def) {
    layerTarget = def.layerTarget;
    slashSource = def.slashSource;
    body = def.body;
    stateAttack = def.stateAttack;
    xuatHien = def.xuatHien;
    findTargets = def.findTargets;
    dogMoving = def.dogMoving;
    isAttack = def.isAttack;
    circleCollider = def.circleCollider;
    database = def.database;
}

void Vehicle_DogAutoAttackCastSkill::Awake() {
    Weapon_Attack::Awake();
    skeletonAnimation = GetComponentInChildren<engine::SkeletonAnimator>(true);
    findTarget = GetComponent<PetDog_FindTarget>();
    // The finder's radius is overwritten here and at each sword level, so a radius set on the
    // finder itself does not last.
    if (findTarget) findTarget->Range = rangeCheck;
    if (findTargets) findTargets->layerTarget = layerTarget;
    if (!database) engine::LogError("{}: a pet without its table has no rhythm and stays still", gameObject().Path());
}

void Vehicle_DogAutoAttackCastSkill::Start() {
    Weapon_Attack::Start();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get(); skeleton && database) {
        PlayAttackAnimation(*skeleton, xuatHien, database->timeLoad, timeAttack());
    }
    if (engine::GameObject* circle = circleCollider.Get()) circle->SetActive(true);
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) { OnTalentChanged(argument); });
    // Attack deals no damage itself: without this listener the animation would play with no bite.
    VehicleAnimation::Listen(skeletonAnimation.Get(), *this, stateAttack, [this] { Hit(); });
}

float Vehicle_DogAutoAttackCastSkill::timeAttack() const { return TableTimeAttack(database); }

float Vehicle_DogAutoAttackCastSkill::timeLife() const { return TableTimeLife(database); }

void Vehicle_DogAutoAttackCastSkill::OnTalentChanged(const std::any& argument) {
    // The dog grows with the hero's sword talent; its own talent's pick changes nothing.
    const auto level = OwnTalentLevel(argument, TalentID::andorAttack);
    if (!level || !database) return;
    rangeCheck = kRangeCheck;
    if (findTarget) findTarget->Range = rangeCheck;
    TakeLevel(*database, *level);
    ResetAttack();
}

void Vehicle_DogAutoAttackCastSkill::Update() {
    engine::GameObject* at = nullptr;
    if (PetDog_FindTarget* finder = findTarget.Get()) at = TargetPick::KeepOrRandom(target, *finder);
    engine::Transform* turning = body.Get();
    if (at && !isAttack) {
        const engine::Vector3 d = at->transform().position() - transform().position();
        if (turning) Facing::EaseUpToward(*turning, at->transform().position(), kTurn);
        // The legs get an offset from the dog, not a world position, with z flattened to keep the
        // run in the plane.
        if (PetDogAutoMove* legs = dogMoving.Get()) legs->MoveToAttack({d.x, d.y, 0.0f});
        return;
    }
    if (turning) Facing::EaseLocalTo(*turning, engine::Quaternion::identity, kTurn);
    if (PetDogAutoMove* legs = dogMoving.Get()) legs->detectPos = true;
}

void Vehicle_DogAutoAttackCastSkill::Attack() {
    if (!target || !database) return;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        PlayAttackAnimation(*skeleton, stateAttack, database->timeLoad, timeAttack());
    }
}

void Vehicle_DogAutoAttackCastSkill::Hit() {
    if (engine::GameObject* circle = circleCollider.Get()) circle->SetActive(false);
    if (target) StartCoroutine(IEFire(this, target));
}

engine::Routine Vehicle_DogAutoAttackCastSkill::IEFire(Vehicle_DogAutoAttackCastSkill* self,
                                                       engine::Ref<engine::GameObject> at) {
    // Collected first: a target knocked down by the bite changes what the circle overlaps.
    std::vector<engine::Ref<engine::GameObject>> hits;
    if (Collider_FindTarget* circle = self->findTargets.Get()) {
        for (engine::GameObject* o : circle->FindTargets()) hits.emplace_back(o);
    }
    // damager() hands out a clone, so the ratio scales this bite alone and does not build up from
    // one bite to the next.
    Damager packet = self->damager();
    packet.damage *= self->ratioDamage;

    const engine::Vector3 from = self->transform().position();
    const engine::Vector3 d = at ? at->transform().position() - from : engine::Vector3::zero;
    int thrown = 0;
    for (int i = 0; i < self->countChainSaw; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->slashSource, from);
        auto* slash = o ? o->GetComponent<Slash>() : nullptr;
        // The angle depends on i, so a wave the pool fails to give leaves a gap in the fan without
        // shifting the others.
        if (!slash) continue;
        slash->damager = packet;
        slash->layerTarget = self->layerTarget;
        slash->Range = self->rangeChainSaw;
        slash->size = self->sizeChainSaw;
        const engine::Vector3 turned =
            engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(VolleyAngles::Fan(i, self->degreeChainSaw))) *
            engine::Vector3(d.x, d.y, 0.0f);
        const engine::Vector2 way(turned.x, turned.y);
        // Only the direction of d counts: an offset of (0, 2) with no turn becomes (0, 1), then
        // (0, 5). A target that is gone or on the same spot gives a zero vector, which the length
        // test keeps from being normalized.
        slash->Fire((way.magnitude() < 0.00001f ? engine::Vector2::zero : way.normalized()) * kSlashReach);
        ++thrown;
    }
    if (thrown > 0) self->isAttack = false;

    for (const auto& o : hits) {
        if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&packet);
    }
    // The co_await makes this function a coroutine; without it the body would be an ordinary
    // function that returns no Routine.
    co_await engine::NextFrame();
}
