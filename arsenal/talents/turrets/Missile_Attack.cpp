/*
 * Turns a barrel toward a chosen target and launches rows of pooled missiles at it. Each frame
 * Missile_Attack::Update keeps or picks the target and notes in lookTarget whether the barrel has
 * come round; Attack reads both and fires nothing unless both hold. A missile gets its layers,
 * packet and radius before Fire, travels by its PointerMovement and ends in Explosive. A talent
 * change replaces the count and ratio that later volleys use.
 */
#include "arsenal/talents/turrets/Missile_Attack.h"

#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/damage/IDamageable.h"
#include "core/events/EventDispatcher.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

engine::Vector2 Missile_FindTarget::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void Missile_FindTarget::CollectTargets(std::vector<engine::GameObject*>& out) {
    Base_FindTarget::CollectTargets(out);
    TargetPick::SortByDistance(out, posCheck());
}

void Missile::Awake() { pointerMovement = GetComponent<PointerMovement>(); }

engine::Vector2 Missile::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

// Without a PointerMovement the missile jumps to the point and blasts inside this call, so
// layerTarget, damager and rangeExplosive must be set beforehand.
void Missile::Fire(const engine::Vector3& point) {
    GameExtension::LookAt(transform(), engine::Vector2::up, point);
    if (pointerMovement) {
        pointerMovement->SetDestination(point, [this] { Explosive(); });
    } else {
        transform().SetPosition(point);
        Explosive();
    }
}

void Missile::TakeDamage(engine::GameObject& target) {
    if (auto* damageable = target.GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
}

// A touch deals the packet without ending the flight, and the same packet serves the blast later.
// The active check drops contacts reported after Explosive has switched the missile off.
void Missile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (gameObject().activeInHierarchy() && GameExtension::EqualsLayer(other, layerTarget)) TakeDamage(other.gameObject());
}

// The damage comes first and doesn't depend on the blast object: if the pool gives none, only the
// visual is lost. Its scale is the radius itself, so 1.5 gives a scale of 1.5 on each axis.
void Missile::Explosive() {
    AreaHit::Shared(*this, damager);
    if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        blast->transform().SetLocalScale(engine::Vector3::one * rangeExplosive);
    }
    gameObject().SetActive(false);
}

void Missile_Attack::Awake() {
    Weapon_Attack::Awake();
    findTarget = GetComponent<Missile_FindTarget>();
    database = FetchTalent<MissileDatabase>(TalentID::missile);
    if (!findTarget) engine::LogError("'{}' is a missile turret without a Missile_FindTarget", gameObject().name);
}

void Missile_Attack::Start() {
    Weapon_Attack::Start();
    if (findTarget) findTarget->Range = kRange;
    EventDispatcher::AddEvent(EventID::TalentChanged, *this, [this](const std::any& argument) { OnMissileChanged(argument); });
}

// The ratio multiplies a clone of the base packet: base damage 10 at ratio 4 gives 40.
Damager Missile_Attack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    packet.damage *= ratioDamage;
    return packet;
}

// Count and ratio are looked up separately, so a level missing from one table keeps that value and
// can still change the other. The reload ends in either case.
void Missile_Attack::OnMissileChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::missile);
    if (!level || !database) return;
    if (auto v = PerLevel(database->counts, *level)) countMissile = *v;
    if (auto v = PerLevel(database->ratioDamages, *level)) ratioDamage = *v;
    ResetAttack();
}

void Missile_Attack::Update() {
    engine::Transform* barrel = body.Get();
    Missile_FindTarget* finder = findTarget.Get();
    if (!barrel || !finder) return;
    if (engine::GameObject* at = TargetPick::KeepOrRandom(target, *finder)) {
        const engine::Quaternion wanted = Facing::EaseUpToward(*barrel, at->transform().position(), kTurn);
        // Measured after this frame's easing step, so the flag describes the barrel as it now
        // stands. With no target it keeps its last value, and Attack's own target check holds the
        // fire.
        lookTarget = Facing::Within(barrel->rotation(), wanted);
    } else if (head) {
        Facing::EaseUpToward(*barrel, head->position(), kTurn);
    }
}

void Missile_Attack::Attack() {
    const engine::GameObject* at = target.Get();
    if (!at || !lookTarget) return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = at->transform().position();
    // The depth is left at zero, so from + d is the target's x and y at the turret's own z.
    const engine::Vector3 d(to.x - from.x, to.y - from.y, 0.0f);
    const engine::Vector2 side = Facing::Toward(from, to);
    // The firing direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1). The row of
    // missiles is laid out along it.
    const engine::Vector3 p(-side.y, side.x, 0.0f);
    const engine::Vector3 muzzle = posAttack ? posAttack->position() : from;
    for (int i = 0; i < countMissile; ++i) {
        // Centres the row on the firing line. Two missiles get -0.5 and 0.5, so they start 0.1 to
        // either side and land 0.15 to either side; three get -1, 0 and 1.
        const float b = static_cast<float>(i) + 0.5f - static_cast<float>(countMissile) * 0.5f;
        engine::GameObject* o = PoolingManager::GetObjectPooled(bulletSource, muzzle + p * (b * 0.2f));
        Missile* missile = o ? o->GetComponent<Missile>() : nullptr;
        if (!missile) {
            engine::LogError("the missile template has no Missile; the volley stops");
            return;
        }
        // A pooled missile may still hold the values of its last flight, so all three are written
        // before Fire.
        missile->layerTarget = findTarget ? findTarget->layerTarget : 0;
        missile->damager = damager();
        missile->rangeExplosive = kRangeExplosive;
        missile->Fire(from + d + p * (b * 0.3f));
    }
}
