/*
 * OnObjectInited starts a loop that picks a target, calls Attack and waits. Attack only plays the
 * animation; the listener added in Awake calls the derived class's Release when that animation's
 * event arrives. The loop, the listener and LateUpdate share `target`, which the loop alone
 * writes. Level stats come from Drone_Data, and while it has no record the getters fall back to
 * zero damage, zero range and a 0.1 s wait.
 */
#include "arsenal/drones/Drone_Attack.h"

#include "engine/object/GameObject.h"
#include "arsenal/kit/Facing.h"
#include "battle/movement/Joystick.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"

namespace {
constexpr const char* kLoopName = "Drone_Attack.loop";
}

void Drone_Attack::Awake() {
    data = GetComponent<Drone_Data>();
    findTarget = GetComponent<Drone_FindTarget>();
    skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimator>(true);
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            // Events of the skeleton's other animations arrive here too, the skill's among them;
            // the name check keeps those from firing a shot.
            if (entry.animationName() != stateAttack) return;
            // Read when the event comes, not when the animation began: if the target is gone by
            // then, no shot leaves.
            if (engine::GameObject* at = target.Get()) Release(*at);
        });
    }
}

void Drone_Attack::Start() {
    const Drone_Data* owner = data.Get();
    // The range is copied to the finder once, here, so a record taken later does not change it.
    // Without a record the finder keeps the range it has.
    if (Drone_FindTarget* finder = findTarget.Get(); finder && owner && owner->currentData) finder->Range = range();
}

void Drone_Attack::OnObjectInited() {
    // Stopping by name first means a repeated set-up replaces the loop; otherwise two loops would
    // attack side by side.
    StopCoroutine(kLoopName);
    if (gameObject().activeInHierarchy()) StartCoroutine(kLoopName, IEAttack(this));
}

float Drone_Attack::timeAttack() const {
    const Drone_Data* owner = data.Get();
    return owner && owner->currentData ? owner->currentData->timeAttack : kLookAgain;
}

float Drone_Attack::range() const {
    const Drone_Data* owner = data.Get();
    return owner && owner->currentData ? owner->currentData->range : 0.0f;
}

Damager Drone_Attack::damager() {
    const Drone_Data* owner = data.Get();
    const float base = owner && owner->currentData ? owner->currentData->damage : 0.0f;
    const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(GeneralUpgradeID::increaseBaseDamageSpirit);
    const float bonus = upgrade ? upgrade->GetCurrentValue() : 0.0f;
    // The upgrade value is a percentage: base 20 with a value of 15 gives 20 * 1.15 = 23. Without
    // the upgrade table the base stands.
    return Damager{.damage = base * (1.0f + bonus / 100.0f), .taker = this};
}

std::uint32_t Drone_Attack::layerTarget() const {
    const Drone_FindTarget* finder = findTarget.Get();
    return finder ? finder->layerTarget : 0u;
}

void Drone_Attack::Attack(engine::GameObject& at) {
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) {
        // A drone drawn without a skeleton still shoots.
        Release(at);
        return;
    }
    engine::AnimationState& state = skeleton->state();
    const float duration = state.SetAnimation(kTrack, stateAttack, false).duration();
    // Queued one attack length later, the empty animation clears track 1 with a 0.2 s blend.
    state.AddEmptyAnimation(kTrack, kBlend, duration);
}

engine::Routine Drone_Attack::IEAttack(Drone_Attack* self) {
    for (;;) {
        Drone_FindTarget* finder = self->findTarget.Get();
        self->target = finder ? finder->FindTarget() : nullptr;
        if (engine::GameObject* at = self->target.Get()) {
            self->Attack(*at);
            // The wait runs from the start of the attack, not from the shot, so `timeAttack`
            // covers the animation as well.
            co_await engine::WaitForSeconds(self->timeAttack());
        } else {
            co_await engine::WaitForSeconds(kLookAgain);
        }
    }
}

void Drone_Attack::LateUpdate() {
    const engine::Vector3 at = transform().position();
    if (const engine::GameObject* aim = target.Get()) {
        const engine::Vector3 to = aim->transform().position();
        if (engine::Transform* b = body.Get()) Facing::EaseTo(*b, Facing::UpAlong(Facing::Toward(at, to)), kTurnFactor);
        if (engine::Transform* skeleton = bodySkeleton.Get()) Facing::Mirror(*skeleton, to.x - at.x >= 0.0f);
        // A target takes precedence: the joystick is not read while there is one.
        return;
    }
    const Joystick* stick = Joystick::Instance.Get();
    const engine::Vector2 steer = stick ? stick->direction() : engine::Vector2::zero;
    // A stick at rest gives no direction, so the body keeps its last heading.
    if (steer == engine::Vector2::zero) return;
    if (engine::Transform* b = body.Get()) Facing::EaseTo(*b, Facing::UpAlong(steer), kJoystickTurnFactor);
}
