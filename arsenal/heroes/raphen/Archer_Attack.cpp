/*
 * Aims every frame and shoots on demand, with shared fields joining the two. Update has Bow::Track
 * refresh the target and lookTarget; Attack spends lookTarget, starts the animation and launches
 * IEShot, which holds action true until the shot is loosed or the summon called. Skilling()
 * switches reach, rhythm, damage and outcome together. isCastSkill blocks a second summon until
 * HeroDisableCastSkill clears it.
 */
#include "arsenal/heroes/raphen/Archer_Attack.h"

#include "arsenal/heroes/raphen/Raphen_FindTarget.h"
#include "arsenal/heroes/raphen/Raphen_Skill.h"
#include "arsenal/kit/Bow.h"
#include "battle/allies/Hero_Auto.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/talents/RaphenAttackDatabase.h"

namespace {
constexpr int kShotTrack = 1;
}  // namespace

void Archer_Attack::Awake() {
    Weapon_Attack::Awake();
    findTarget = gameObject().GetComponent<Raphen_FindTarget>();
    skill = gameObject().GetComponentInParent<Raphen_Skill>(true);
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<RaphenAttackDatabase>(TalentID::raphenAttack);
    if (!database) engine::LogError("'{}' has no raphenAttack table; the talent changes nothing", gameObject().name);
    if (!findTarget) engine::LogError("'{}' has no Raphen_FindTarget; it never aims", gameObject().name);
}

void Archer_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
    EventDispatcher::AddEvent(EventID::HeroDisableCastSkill, *this,
                              [this](const std::any& argument) { ResetCastSKill(argument); });
    countBullet = 1;
}

void Archer_Attack::OnObjectInited() {
    // A shot cut short leaves action true; unless it is cleared here, Update would go on skipping
    // the finder's range.
    action = false;
    Weapon_Attack::OnObjectInited();
}

bool Archer_Attack::Skilling() const { return skill && skill->IsSkilling(); }

float Archer_Attack::timeAttack() const {
    // The skill is tested first, so it overrides maxLevel. With timeAttackMultiply at 1 the wait
    // is 0.01 s in the skill, 0 at maxLevel and 0.6 s otherwise.
    if (Skilling()) return timeAttackMultiply * kSkillRhythm;
    return maxLevel ? 0.0f : timeAttackMultiply * kRhythm;
}

float Archer_Attack::range() const { return Skilling() ? kSkillRange : kRange; }

Damager Archer_Attack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    packet.damage *= Skilling() ? kSkillPacket : kPacket;
    return packet;
}

void Archer_Attack::ResetCastSKill(const std::any&) { isCastSkill = false; }

void Archer_Attack::Update() {
    Raphen_FindTarget* finder = findTarget.Get();
    if (!finder) return;
    // The range holds still during a shot, so a skill that starts or ends within the release delay
    // does not change the search midway.
    if (!action) finder->Range = range();
    Bow::Track({target, pointAttack, lookTarget, _isUp}, transform(), *finder, body.Get(), bodyHero.Get(), action, kTurn);
}

void Archer_Attack::Attack() {
    // The skill needs no target, since its attack calls the summon. An ordinary attack must wait
    // for Track to set lookTarget again after it is spent below.
    if (!((target && lookTarget) || Skilling())) return;
    lookTarget = false;
    if (engine::SkeletonAnimator* skeleton = skeletonAnimation.Get()) {
        engine::AnimationState& state = skeleton->state();
        const engine::TrackEntry* current = state.GetCurrent(kShotTrack);
        // An attack that comes while a shot animation still runs does not restart it, but its
        // shots are loosed all the same.
        if (!current || current->isEmpty()) PlayShot(state);
    }
    StartCoroutine(IEShot(this));
}

void Archer_Attack::PlayOnce(engine::AnimationState& state, const std::string& name, float speed) {
    engine::TrackEntry& entry = state.SetAnimation(kShotTrack, name, false);
    entry.timeScale = speed;
    state.AddEmptyAnimation(kShotTrack, 0.0f, entry.duration());
}

engine::Routine Archer_Attack::IEShot(Archer_Attack* self) {
    self->action = true;
    co_await engine::WaitForSeconds(kRelease);
    // The skill is checked after the delay, not at the attack: a shot begun just before the skill
    // turns into a summon call, and one begun in its last moments shoots.
    if (!self->Skilling()) {
        Raphen_FindTarget* finder = self->findTarget.Get();
        if (engine::GameObject* arm = self->body.Get()) {
            Bow::Loose(arm->transform(),
                       {.source = self->arrowSource, .layerTarget = finder ? finder->layerTarget : 0u, .count = self->Shots()},
                       [self] { return self->damager(); });
        }
    } else if (!self->isCastSkill) {
        self->CallSummon();
    }
    self->action = false;
}

void Archer_Attack::CallSummon() {
    const engine::Vector3 at = transform().position() + engine::Vector3(kSummonSide, 0.0f, 0.0f);
    engine::GameObject* summon = PoolingManager::GetObjectPooled(vobeo, at);
    if (!summon) {
        engine::LogError("'{}' has no summon template; the skill calls nobody", gameObject().name);
        return;
    }
    if (auto* stats = summon->GetComponent<Hero_Data>()) stats->database = ResourcesData::GetHeroDatabase(HeroID::hero2);
    if (auto* follower = summon->GetComponent<Hero_Auto>()) follower->offset = kSummonOffset;
    if (auto* init = summon->GetComponent<ObjectInit>()) init->InitObject();
    // Set only once a summon exists, so a failed call returns earlier and the next attack in the
    // skill tries again.
    isCastSkill = true;
}

void Archer_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::raphenAttack);
    if (!level || !database) return;
    if (const auto count = PerLevel(database->countArrows, *level)) countBullet = *count;
    // Level 5 still waits for the reload; level 6 is the first without it.
    maxLevel = *level > 5;
    ResetAttack();
}
