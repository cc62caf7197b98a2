/*
 * Fires a volley of pooled lasers, one after another, at the enemies nearest the hero. The finder
 * returns a sorted list without duplicates, and the routine copies the positions it needs before
 * its first wait. Start sets the base values and listens for talent changes, which then replace
 * count, ratio and size from the table.
 */
#include "arsenal/talents/strikes/Laser_Attack.h"

#include <array>
#include <span>
#include <vector>

#include "arsenal/kit/Facing.h"
#include "arsenal/kit/TargetPick.h"
#include "battle/projectiles/Laser.h"
#include "core/events/EventDispatcher.h"
#include "engine/runtime/LentList.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"

engine::Vector2 Laser_FindTarget::posCheck() const {
    const engine::Vector3 hero = TargetPick::HeroPosition(transform());
    return {hero.x, hero.y};
}

void Laser_FindTarget::CollectTargets(std::vector<engine::GameObject*>& out) {
    Base_FindTarget::CollectTargets(out);
    // Otherwise an enemy listed twice would use up two of the volley's lasers.
    TargetPick::Unique(out);
    TargetPick::SortByDistance(out, posCheck());
}

void Laser_Attack::Awake() {
    Weapon_Attack::Awake();
    findTarget = GetComponent<Laser_FindTarget>();
    database = FetchTalent<LaserDatabase>(TalentID::laser);
    if (!findTarget) engine::LogError("'{}' has lasers but no Laser_FindTarget; they fire at nothing", gameObject().name);
}

void Laser_Attack::Start() {
    Weapon_Attack::Start();
    if (findTarget) findTarget->Range = kRange;
    EventDispatcher::AddEvent(EventID::TalentChanged, *this,
                              [this](const std::any& argument) { OnOwnTalentChanged(argument); });
    countAttack = 2;
    ratioDamage = 1.0f;
    size = 1.0f;
}

Damager Laser_Attack::damager() {
    Damager packet = Weapon_Attack::damager().Clone();
    // Applied to a clone, so the ratio does not build up in the base packet from one laser to the
    // next.
    packet.damage *= ratioDamage;
    return packet;
}

void Laser_Attack::OnOwnTalentChanged(const std::any& argument) {
    const auto level = OwnTalentLevel(argument, TalentID::laser);
    // An event that yields no level for this talent changes nothing and does not restart the
    // attack cycle.
    if (!level || !database) return;
    // Each value is replaced only if the table has one for the level; otherwise the previous one
    // stays.
    if (auto v = PerLevel(database->countLaser, *level)) countAttack = *v;
    if (auto v = PerLevel(database->ratioDamages, *level)) ratioDamage = *v;
    if (auto v = PerLevel(database->sizes, *level)) size = *v;
    ResetAttack();
}

void Laser_Attack::Attack() { StartCoroutine(IEShoot(this)); }

// The number of lasers and their aims are fixed at the start, while size, damage and origin are
// read through self for each laser. A talent change during a volley therefore reaches the lasers
// still to come.
engine::Routine Laser_Attack::IEShoot(Laser_Attack* self) {
    Laser_FindTarget* finder = self->findTarget.Get();
    if (!finder) co_return;
    // Aimed where each target stood when the volley began. The aims live in the routine's own
    // frame (pooled), so a volley of the usual size takes nothing from the heap; a larger one
    // keeps the rest in a list of its own.
    constexpr std::size_t kInline = 8;
    std::array<engine::Vector3, kInline> inlinePoints;
    std::vector<engine::Vector3> morePoints;
    std::size_t count = 0;
    {
        // Lent for the search only, never across a wait.
        static std::vector<engine::GameObject*> kept;
        engine::LentList found(kept);
        finder->CollectTargets(*found);
        // With 5 lasers and 3 enemies found, 3 are fired. The test on the next line keeps a
        // negative count from becoming a huge unsigned one.
        const int n = std::min(self->countAttack, static_cast<int>(found->size()));
        count = n > 0 ? static_cast<std::size_t>(n) : 0;
        if (count > kInline) morePoints.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const engine::Vector3 at = (*found)[i]->transform().position();
            // Eight aims fit the array; with nine, all nine go into the vector, so that a single
            // span can cover them.
            if (count <= kInline) {
                inlinePoints[i] = at;
            } else {
                morePoints.push_back(at);
            }
        }
    }
    // Both storages belong to the coroutine frame, so the span stays valid across the waits below.
    const std::span<const engine::Vector3> points =
        count <= kInline ? std::span<const engine::Vector3>(inlinePoints.data(), count)
                         : std::span<const engine::Vector3>(morePoints);
    for (const engine::Vector3& point : points) {
        const engine::Vector3 from = self->transform().position();
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->laserSources, from);
        if (Laser* laser = o ? o->GetComponent<Laser>() : nullptr) {
            o->transform().SetLocalScale(engine::Vector3::one * self->size);
            const engine::Vector2 d = Facing::Toward(from, point);
            // A zero direction gives no angle to turn to, so the laser then keeps the rotation it
            // has.
            if (d != engine::Vector2::zero) o->transform().SetRotation(Facing::UpAlong(d));
            laser->layerTarget = finder->layerTarget;
            laser->damager = self->damager();
        }
        // Waits even when no laser came out, so the rhythm holds: five lasers are spread over
        // about 0.4 s.
        co_await engine::WaitForSeconds(kGap);
    }
}
