/*
 * Drives two independent attacks that share one damage calculation. The base weapon calls Attack,
 * which starts the animation, and the animation's event then calls Fire to throw the saws. The
 * side cuts run in their own coroutine and do not wait for that rhythm. A talent change updates
 * the factor used by the side cuts and the scale used by the throws, so each takes effect at the
 * next cut or throw.
 */
#include "arsenal/heroes/sawber/Sawber_Attack.h"

#include "arsenal/heroes/sawber/SawBumerang.h"
#include "arsenal/heroes/sawber/Sawber_FindTarget.h"
#include "arsenal/kit/AreaHit.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/hero/Hero_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/SawberAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"

void Sawber_Attack::Apply(const Def& def) {
    sawSource = def.sawSource;
    stateAttack = def.stateAttack;
    leftFindTargets = def.leftFindTargets;
    rightFindTargets = def.rightFindTargets;
    hitSource = def.hitSource;
    posAttack = def.posAttack;
    timeDelayToAttack = def.timeDelayToAttack;
}

void Sawber_Attack::Awake() {
    Weapon_Attack::Awake();
    // The skeleton is the hero's body, a child of the hero rather than of the weapon.
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<SawberAttackDatabase>(TalentID::sawberAttack);
    if (!database) engine::LogError("Sawber's saws have no sawberAttack table; he throws none");
    findTarget = GetComponent<Sawber_FindTarget>();
    if (Sawber_FindTarget* finder = findTarget.Get()) {
        // The finder's layers are copied once, here, so the side areas cut the same layers as the
        // thrown saws. A later change to the finder's layers would reach the saws but not the
        // sides.
        finder->Range = kRange;
        if (leftFindTargets) leftFindTargets->layerTarget = finder->layerTarget;
        if (rightFindTargets) rightFindTargets->layerTarget = finder->layerTarget;
    }
    ratioDamgers = 1.0f;
    sizes = 1.0f;
}

void Sawber_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
    KeepCutting();
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        skeleton->state().event.AddListener(*this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
            // The listener hears events of whatever animation the skeleton plays, so the name
            // check keeps the others from throwing saws.
            if (entry.animationName() == stateAttack) Fire();
        });
    }
}

void Sawber_Attack::OnObjectInited() {
    Weapon_Attack::OnObjectInited();
    // A revival switches the hero off and on, which ends the cuts; they come back with him.
    KeepCutting();
}

void Sawber_Attack::KeepCutting() {
    // Start and OnObjectInited both call this, and a second loop would double the side damage. An
    // inactive hero is skipped; the next initialisation tries again.
    if (sides_->IsRunning() || !gameObject().activeInHierarchy()) return;
    *sides_ = StartCoroutine(IESides(this));
}

float Sawber_Attack::timeAttack() const { return TableTimeAttack(database); }

float Sawber_Attack::timeLife() const { return TableTimeLife(database); }

Damager Sawber_Attack::damager() {
    // The ratio is applied to a clone, so the packet built by the base keeps its own damage.
    Damager packet = Weapon_Attack::damager().Clone();
    if (database) packet.damage *= database->ratioDamage;
    return packet;
}

void Sawber_Attack::Attack() {
    // Without its table the weapon has no rhythm, and would otherwise throw every frame.
    if (!database) return;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        PlayAttackAnimation(*skeleton, stateAttack, database->timeLoad, timeAttack());
    } else {
        // A figure drawn without a skeleton has no event to wait for.
        Fire();
    }
}

void Sawber_Attack::Fire() {
    const engine::Vector3 from = transform().position();
    // The direction runs from the weapon to posAttack. If that is absent or sits on the weapon,
    // the weapon's up axis stands in, since a vector of almost no length gives no usable
    // direction.
    engine::Vector3 ahead = posAttack ? posAttack->position() - from : transform().up();
    ahead = ahead.magnitude() > 1e-5f ? ahead.normalized() : transform().up();
    const engine::Vector3 v(ahead.x, ahead.y, 0.0f);
    const std::uint32_t layers = findTarget ? findTarget->layerTarget : 0u;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* o = PoolingManager::GetObjectPooled(sawSource, from);
        auto* saw = o ? o->GetComponent<SawBumerang>() : nullptr;
        // A missing saw skips only its own side; the other is still thrown.
        if (!saw) continue;
        o->transform().SetLocalScale(engine::Vector3(sizes, sizes, sizes));
        saw->layerTarget = layers;
        saw->damager = damager();
        const float degrees = i == 0 ? kThrowDegrees : -kThrowDegrees;
        // Facing (0, 1), the +30 degree saw goes to about (-3, 5.2) from the weapon and the -30
        // degree one to (3, 5.2), both 6 units away. The weapon's own z is then kept.
        engine::Vector3 goal = from + engine::Quaternion::Euler(0.0f, 0.0f, degrees) * v * kThrowReach;
        goal.z = from.z;
        saw->Fire(transform(), goal);
    }
}

// The level factor applies here alone; the thrown saws carry damager() without it. With a
// damager() of 20 and a factor of 1.5, each side cuts for 30.
void Sawber_Attack::CutSides() {
    Damager packet = damager().Clone();
    packet.damage *= ratioDamgers;
    if (Collider_FindTarget* left = leftFindTargets.Get()) AreaHit::Cut(*left, packet, hitSource);
    if (Collider_FindTarget* right = rightFindTargets.Get()) AreaHit::Cut(*right, packet, hitSource);
}

engine::Routine Sawber_Attack::IESides(Sawber_Attack* self) {
    for (;;) {
        // Cuts before waiting, so the sides bite as soon as the loop starts.
        self->CutSides();
        co_await engine::WaitForSeconds(kSideStep);
    }
}

void Sawber_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::sawberAttack);
    if (!level || !database) return;
    // A level with no value in the table leaves the current factor or scale as it was.
    if (auto v = PerLevel(database->ratioDamges, *level)) ratioDamgers = static_cast<float>(*v);
    if (auto v = PerLevel(database->sizes, *level)) sizes = *v;
    ResetAttack();
}
