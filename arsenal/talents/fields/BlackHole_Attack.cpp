/*
 * Spawns damaging fields around the weapon and drags targets into them. A volley takes each hole
 * from the pool, copies the weapon's current numbers into it and then calls Action, which places
 * and scales it, restarts its particles and starts its beat. Each beat damages the targets found
 * and gives those still active a pull routine that runs frame by frame on its own.
 */
#include "arsenal/talents/fields/BlackHole_Attack.h"

#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/VolleyAngles.h"
#include "battle/damage/Base_Data.h"
#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "opponents/bosses/Boss_Data.h"

namespace {
constexpr const char* kBeatName = "BlackHole.beat";
}

engine::Vector2 BlackHole::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void BlackHole::Action(const engine::Vector3& point) {
    transform().SetPosition(point);
    transform().SetLocalScale(engine::Vector3::one * Range);
    SetDuration(timeLife);
    Absorb();
}

void BlackHole::SetDuration(float seconds) {
    for (const engine::Ref<engine::ParticleSystem>& p : particles) {
        if (!p) continue;
        p->Stop();
        p->Clear();
        p->SetDuration(seconds);
    }
    if (!particles.empty() && particles.front()) particles.front()->Play();
}

void BlackHole::Absorb() {
    // A pooled hole can be started again, so the old beat is stopped by name first; two beats at
    // once would double the damage.
    StopCoroutine(kBeatName);
    StartCoroutine(kBeatName, AreaHit::IEPulse(timeLife, timeImpact, [this] { Beat(); }));
}

void BlackHole::Beat() {
    AreaHit::Each(*this, [this](engine::GameObject& target) {
        if (auto* damageable = target.GetComponent<IDamageable>()) damageable->TakeDamage(&damager);
        // Tested after the damage, since a target the hit has switched off gets no pull.
        if (target.activeInHierarchy()) StartCoroutine(IEPull(this, &target));
    });
}

engine::Routine BlackHole::IEPull(BlackHole* self, engine::Ref<engine::GameObject> target) {
    for (;;) {
        engine::GameObject* o = target.Get();
        if (!o) co_return;
        auto* body = o->GetComponent<engine::Rigidbody2D>();
        if (!body) co_return;
        const Base_Data* health = o->GetComponent<Base_Data>();
        if (health && (!health->isLife() || dynamic_cast<const Boss_Data*>(health))) co_return;
        const engine::Vector2 centre = self->posCheck();
        // A step is at most 2 times the frame time, 0.04 units at 0.02 s, and MoveTowards stops at
        // the centre without overshooting.
        body->SetPosition(engine::Vector2::MoveTowards(body->position(), centre, kPull * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}

void BlackHole_Attack::OnLevel(int level) {
    SetActivate(true);
    Read(database->countBlackHoles, level, countBlackHole);
    Read(database->ranges, level, range);
    ResetAttack();
}

void BlackHole_Attack::Attack() { StartCoroutine(IEVolley(this)); }

engine::Routine BlackHole_Attack::IEVolley(BlackHole_Attack* self) {
    // Count and position are read anew for each hole, so a volley follows a moving hero.
    for (int i = 0; i < self->countBlackHole; ++i) {
        const engine::Vector3 point =
            self->transform().position() + VolleyAngles::Direction(static_cast<float>(VolleyAngles::RandomDegree())) * kDrop;
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->blackHoleSource, point);
        BlackHole* hole = o ? o->GetComponent<BlackHole>() : nullptr;
        if (!hole) {
            engine::LogError("the black hole template has no BlackHole; the volley stops");
            co_return;
        }
        // Action reads these fields, so they must be set before it; a reused hole would otherwise
        // start on its last values.
        hole->Range = self->range;
        hole->timeLife = self->timeLife();
        hole->damager = self->damager();
        hole->timeImpact = self->timeImpact;
        hole->Action(point);
        co_await engine::WaitForSeconds(kGap);
    }
}
