#include "arsenal/heroes/farious/FariousAttack.h"

#include "arsenal/heroes/farious/Farious_FindTarget.h"
#include "arsenal/heroes/farious/Farious_Skill.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/hero/Hero_Data.h"
#include "battle/projectiles/Bullet.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/FariousAttackDatabase.h"
#include "engine/time/Random.h"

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
            if (name == stateAttack || name == stateAttackUp || name == stateAttackDown) Shoot();
        });
    }
}

void FariousAttack::OnObjectInited() {
    action = false;
    Weapon_Attack::OnObjectInited();
}

float FariousAttack::range() const { return skill && skill->IsSkilling() ? kSkillRange : kRange; }

Damager FariousAttack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    packet.damage *= kPacket;
    return packet;
}

void FariousAttack::Update() {
    Farious_FindTarget* finder = findTarget.Get();
    if (!action && finder) {
        finder->Range = range();
        const engine::Vector3 hero = TargetPick::HeroPosition(transform());
        if (TargetPick::KeepOrNearest(target, *finder, GameExtension::ToPosition2D(hero))) {
            pointAttack = target->transform().position();
        }
    }
    engine::GameObject* arm = body.Get();
    if (!arm) return;
    if (target) {
        const engine::Quaternion wanted = Facing::EaseUpToward(arm->transform(), pointAttack, kTurn);
        lookTarget = Facing::Within(arm->transform().rotation(), wanted);
        const engine::Vector3 at = transform().position();
        if (bodyHero) Facing::Mirror(bodyHero->transform(), pointAttack.x >= at.x);
        const float dy = pointAttack.y - at.y;
        isUp = dy > 0.0f ? 1 : (dy < 0.0f ? -1 : 0);
    } else {
        Facing::EaseLocalTo(arm->transform(), engine::Quaternion::identity, kTurn);
    }
}

void FariousAttack::Attack() {
    if (skill && skill->IsSkilling()) return;
    if (!target || !lookTarget) return;
    lookTarget = false;
    engine::SkeletonAnimator* skeleton = skeletonAnimation.Get();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->state();
    state.ClearTracks();
    skeleton->skeleton().SetToSetupPose();
    const std::string& name = isUp > 0 ? stateAttackUp : (isUp < 0 ? stateAttackDown : stateAttack);
    const float duration = state.SetAnimation(1, name, false).duration();
    state.AddEmptyAnimation(1, 0.0f, duration);
}

void FariousAttack::Shoot() {
    engine::GameObject* arm = body.Get();
    Farious_FindTarget* finder = findTarget.Get();
    if (!target || !arm || !finder) return;
    const engine::Vector3 p = arm->transform().position();
    const engine::Vector3 u = arm->transform().up();
    for (int i = 0; i < countBullet; ++i) {
        const engine::Vector3 s =
            i == 0 ? engine::Vector3::zero : arm->transform().right() * engine::Random::Range(-kSpread, kSpread);
        const engine::Vector3 q = p + (u + s) * 2.0f;
        const engine::Vector3 d = q - p;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const engine::Vector3 from = length > 0.4f ? p + d * (0.4f / length) : q;
        engine::GameObject* o = PoolingManager::GetObjectPooled(arrowSource, from);
        auto* arrow = o ? o->GetComponent<Bullet>() : nullptr;
        if (!arrow) continue;
        arrow->layerTarget = finder->layerTarget;
        arrow->damager = damager();
        arrow->Fire(q);
    }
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
    if (const auto count = PerLevel(database->countArrows, *level)) countBullet = *count;
    maxLevel = *level > 5;
    ResetAttack();
}
