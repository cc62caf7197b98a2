/*
 * Aims a barrel at an enemy chosen by its distance from the hero and shoots single bullets along
 * it. Update refreshes target and lookTarget each frame; Attack uses up lookTarget, so Update must
 * confirm the aim again before another shot. The bullet takes its layers from the finder and its
 * damage from the base packet times the talent's ratio.
 */
#include "arsenal/talents/turrets/Penetrating_Attack.h"

#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/projectiles/Bullet.h"
#include "core/events/EventDispatcher.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

engine::Vector2 Penetrating_FindTarget::posCheck() const {
    const engine::Vector3 hero = TargetPick::HeroPosition(transform());
    return {hero.x, hero.y};
}

void Penetrating_Attack::Awake() {
    Weapon_Attack::Awake();
    findTarget = GetComponent<Penetrating_FindTarget>();
    database = FetchTalent<PenetratingDatabase>(TalentID::penetrating);
    if (!findTarget) engine::LogError("'{}' is a piercing turret without a Penetrating_FindTarget", gameObject().name);
}

void Penetrating_Attack::Start() {
    Weapon_Attack::Start();
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnPenetratingChanged(argument); });
}

// Base damage 10 at ratio 5 leaves here as 50; the clone takes the multiplication.
Damager Penetrating_Attack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    packet.damage *= ratioDamage;
    return packet;
}

// A level without a ratio in the table keeps the current one, but still ends the reload.
void Penetrating_Attack::OnPenetratingChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::penetrating);
    if (!level || !database) return;
    if (auto v = PerLevel(database->ratioDamages, *level)) ratioDamage = *v;
    ResetAttack();
}

void Penetrating_Attack::Update() {
    engine::Transform* barrel = body.Get();
    Penetrating_FindTarget* finder = findTarget.Get();
    if (!barrel || !finder) return;
    finder->Range = kRange;
    // The finder's centre is passed as the origin too, so range and nearness are both measured
    // from the hero.
    if (engine::GameObject* at = TargetPick::KeepOrNearest(target, *finder, finder->posCheck())) {
        const engine::Quaternion wanted = Facing::EaseUpToward(*barrel, at->transform().position(), kTurn);
        lookTarget = Facing::Within(barrel->rotation(), wanted);
    } else if (playerBody) {
        // With nothing to shoot at, the barrel eases toward the rotation of the hero's body
        // instead of staying where it last aimed.
        Facing::EaseLocalTo(*barrel, playerBody->rotation(), kTurn);
    }
}

void Penetrating_Attack::Attack() {
    if (!target || !lookTarget) return;
    lookTarget = false;
    const engine::Transform* muzzle = posAttack.Get();
    if (!muzzle) return;
    engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle->position());
    Bullet* bullet = o ? o->GetComponent<Bullet>() : nullptr;
    if (!bullet) {
        engine::LogError("the piercing turret's bullet template has no Bullet");
        return;
    }
    bullet->layerTarget = findTarget ? findTarget->layerTarget : 0;
    bullet->damager = damager();
    // The point only sets the direction: one step ahead of the muzzle, so a muzzle at (2, 3)
    // facing up aims at (2, 4). The shot follows the barrel even when that is a few degrees off
    // the target.
    bullet->Fire(muzzle->position() + muzzle->up());
}
