/*
 * Keeps a target, turns the staff and casts bolts in step with an animation. Update refreshes
 * target and aim every frame; Attack only starts the animation, and the listener set up in Awake
 * calls Fire when the animation's event arrives. The packet, mask and jump count are therefore
 * read at the event, not when the attack began. Talent changes reach countThunder through the
 * dispatcher and apply to bolts fired afterwards.
 */
#include "arsenal/heroes/hadad/Hadad_Attack.h"

#include "arsenal/heroes/hadad/Hadad_FindTarget.h"
#include "arsenal/heroes/hadad/Hadad_Skill.h"
#include "arsenal/heroes/hadad/LightningStrike_Hadad.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/hero/Hero_Data.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/talents/HadadAttackDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Quaternion.h"

void Hadad_Attack::Apply(const Def& def) {
    lightningSource = def.lightningSource;
    body = def.body;
    stateAttack = def.stateAttack;
    posAttack = def.posAttack;
    findTarget = def.findTarget;
    timeDelayToAttack = def.timeDelayToAttack;
}

void Hadad_Attack::Awake() {
    Weapon_Attack::Awake();
    // The skill is looked up among the parents because the staff hangs below the hero; Attack asks
    // it whether to hold back.
    skill = gameObject().GetComponentInParent<Hadad_Skill>(true);
    // The skeleton is the hero's figure, a child of the hero rather than of the staff.
    engine::GameObject& owner = data ? data->gameObject() : gameObject();
    skeletonAnimation = owner.GetComponentInChildren<engine::SkeletonAnimator>(true);
    database = FetchTalent<HadadAttackDatabase>(TalentID::hadadAttack);
    if (!database) engine::LogError("Hadad's staff has no hadadAttack table; it stays still");
    // A finder given through Apply comes first; otherwise one on the staff's own object is taken.
    if (!findTarget) findTarget = GetComponent<Hadad_FindTarget>();
    // This overwrites the finder's own Range, so the reach of the staff is changed through kRange.
    if (findTarget) findTarget->Range = kRange;
    if (skeletonAnimation) {
        skeletonAnimation->state().event.AddListener(
            *this, [this](engine::TrackEntry& entry, const engine::SkeletonEventData&) {
                // Other animations on the hero's skeleton raise events here too, hence the name
                // test. The target is tested again because it may have gone since the attack
                // started.
                if (entry.animationName() != stateAttack || !target) return;
                AudioManager::PlaySoundStatic("electric_lightning_blast_01");
                Fire(*target.Get());
            });
    }
}

void Hadad_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
}

float Hadad_Attack::timeAttack() const { return TableTimeAttack(database); }

float Hadad_Attack::timeLife() const { return TableTimeLife(database); }

void Hadad_Attack::Update() {
    if (Hadad_FindTarget* finder = findTarget.Get()) TargetPick::KeepOrRandom(target, *finder);
    if (engine::Transform* turning = body.Get()) Facing::EaseUpTowardOrRest(*turning, target.Get(), kTurn);
}

void Hadad_Attack::Attack() {
    // Without its table the staff has no rhythm, and would otherwise cast every frame.
    if (!target || !database || (skill && skill->IsSkilling())) return;
    // No bolt leaves here. Without a skeleton there is no event either, and the staff does not
    // fire.
    if (skeletonAnimation) PlayAttackAnimation(*skeletonAnimation, stateAttack, database->timeLoad, timeAttack());
}

void Hadad_Attack::Fire(engine::GameObject& to) {
    // The bolt object is placed at the tip when there is one, otherwise at the staff itself.
    const engine::Vector3 at = posAttack ? posAttack->position() : transform().position();
    engine::GameObject* o = PoolingManager::GetObjectPooled(lightningSource, at);
    auto* bolt = o ? o->GetComponent<LightningStrike_Hadad>() : nullptr;
    if (!bolt) return;
    // Each bolt carries its own copy of the packet, taken at the moment of firing.
    bolt->damager = damager().Clone();
    // A mask of 0 names no layer, which is what a bolt gets when there is no finder.
    bolt->layerTarget = findTarget ? findTarget->layerTarget : 0;
    bolt->spread = countThunder;
    // From the staff's own place, not its tip.
    bolt->Fire(transform(), to);
}

void Hadad_Attack::OnOwnTalentChanged(const std::any& argument) {
    // The result is empty when the change does not concern hadadAttack, and the staff then keeps
    // its count and rhythm.
    const auto level = OwnTalentLevel(argument, TalentID::hadadAttack);
    if (!level || !database) return;
    // A level for which the table has no entry leaves the previous jump count in place.
    if (const auto count = PerLevel(database->countThunders, *level)) countThunder = *count;
    ResetAttack();
}
