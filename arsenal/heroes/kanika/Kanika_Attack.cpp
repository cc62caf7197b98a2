/*
 * Lays a volley of beams from a coroutine. Attack starts IEAttack, which pairs the finder's
 * targets with the emitters by index and switches on one beam after another. The talent handler
 * changes ratioDamage and size, which are read again for each laser, so a change in mid-volley
 * reaches the later ones. While the volley lasts isAttacking_ is true, and the turning rings poll
 * it.
 */
#include "arsenal/heroes/kanika/Kanika_Attack.h"

#include <algorithm>
#include <vector>

#include "arsenal/heroes/kanika/Kanika_FindTarget.h"
#include "arsenal/heroes/kanika/Kanika_Skill.h"
#include "battle/projectiles/Laser.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/helpers/Quaternion2D.h"
#include "core/tables/talents/KanikaAttackDatabase.h"

void Kanika_Attack::Awake() {
    Weapon_Attack::Awake();
    skill = gameObject().GetComponentInParent<Kanika_Skill>(true);
    findTarget = gameObject().GetComponent<Kanika_FindTarget>();
    database = FetchTalent<KanikaAttackDatabase>(TalentID::kanikaAttack);
    if (!database) engine::LogError("Kanika's lasers have no kanikaAttack table; the talent changes nothing");
}

void Kanika_Attack::Start() {
    Weapon_Attack::Start();
    ratioDamage = 1.0f;
    size = 1.0f;
    if (findTarget) findTarget->Range = kReach;
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
}

Damager Kanika_Attack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    packet.damage *= ratioDamage;
    return packet;
}

void Kanika_Attack::Attack() { attack = StartCoroutine(IEAttack(this)); }

void Kanika_Attack::OnObjectDestroyed() {
    // Stopping the coroutine midway skips its last line, so the flag is cleared here; left true,
    // it would hold the rings' turning still.
    StopCoroutine(attack);
    isAttacking_ = false;
}

engine::Routine Kanika_Attack::IEAttack(Kanika_Attack* self) {
    if (self->skill && self->skill->IsSkilling()) co_return;
    Kanika_FindTarget* finder = self->findTarget.Get();
    engine::GameObject* parent = self->lazersParent.Get();
    if (!finder || !parent) co_return;
    self->isAttacking_ = true;
    // Held by reference: a target may fall and leave play between two lasers.
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (engine::GameObject* o : finder->FindTargets()) targets.emplace_back(o);
    // The smallest of the three counts bounds both indexes: 5 targets, kLasers 3 and 2 emitters
    // give n = 2, so neither targets[i] nor GetChild(i) runs past its end.
    const int n = std::min({static_cast<int>(targets.size()), kLasers, parent->transform().childCount()});
    for (int i = 0; i < n; ++i) {
        engine::Transform& emitter = parent->transform().GetChild(i);
        engine::Transform* beam = emitter.childCount() > 0 ? &emitter.GetChild(0) : nullptr;
        const engine::GameObject* target = targets[static_cast<std::size_t>(i)].Get();
        if (beam && target) {
            beam->gameObject().SetActive(true);
            beam->SetLocalScale(engine::Vector3(self->size, self->size, self->size));
            const engine::Vector2 from = GameExtension::ToPosition2D(emitter.position());
            const engine::Vector2 to = GameExtension::ToPosition2D(target->transform().position());
            // The rotation is measured from straight up, so a target directly to the right, with
            // to - from = (3, 0), turns the beam a quarter circle clockwise.
            beam->SetRotation(Quaternion2D::FromToRotation(engine::Vector2(0.0f, 1.0f), to - from));
            if (auto* laser = beam->gameObject().GetComponent<Laser>()) {
                laser->layerTarget = finder->layerTarget;
                laser->damager = self->damager();
            }
        }
        // The gap is waited out after a skipped laser and after the last one too, so n = 3 keeps
        // isAttacking_ true for about 0.3 s.
        co_await engine::WaitForSeconds(kGap);
    }
    self->isAttacking_ = false;
}

void Kanika_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::kanikaAttack);
    if (!level || !database) return;
    // When PerLevel yields nothing for the level, the earlier value stays.
    if (const auto ratio = PerLevel(database->ratioDamges, *level)) ratioDamage = *ratio;
    if (const auto scale = PerLevel(database->sizes, *level)) size = *scale;
    ResetAttack();
}
