/*
 * Attack starts a coroutine that takes mines from the pool, fills in packet, range and time, and
 * throws them. A mine travels to its point, shows its body and starts its fuse; Explosive then
 * strikes the area, shows a blast and switches the mine off. The mine is itself the finder handed
 * to AreaHit, with posCheck as its position and Range as its reach.
 */
#include "arsenal/talents/launched/Mines_Attack.h"

#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/VolleyAngles.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"

void Mines::Awake() { pointerMovement = GetComponent<PointerMovement>(); }

engine::Vector2 Mines::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void Mines::Fire(const engine::Vector3& point) {
    // Hidden until it lands; a reused mine may still have its body showing from the last time.
    if (body) body->SetActive(false);
    auto arm = [this] {
        if (body) body->SetActive(true);
        CancelInvoke("Explosive");
        // The fuse starts on landing, so the time spent in flight is not taken from timeLife.
        Invoke("Explosive", [this] { Explosive(); }, timeLife);
    };
    if (pointerMovement) {
        // The mover gets arm as its callback; without a mover the mine is put on the point and
        // armed at once.
        pointerMovement->SetDestination(point, arm);
    } else {
        transform().SetPosition(point);
        arm();
    }
}

void Mines::Explosive() {
    AreaHit::Shared(*this, damager);
    if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        blast->transform().SetLocalScale(engine::Vector3::one * Range);
    }
    gameObject().SetActive(false);
}

void Mines_Attack::OnLevel(int level) {
    SetActivate(true);
    Read(database->countMines, level, countMines);
    Read(database->ranges, level, range);
    ResetAttack();
}

void Mines_Attack::Attack() { StartCoroutine(IEVolley(this)); }

engine::Routine Mines_Attack::IEVolley(Mines_Attack* self) {
    for (int i = 0; i < self->countMines; ++i) {
        const engine::Vector3 from = self->transform().position();
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->minesSource, from);
        Mines* mine = o ? o->GetComponent<Mines>() : nullptr;
        if (!mine) {
            engine::LogError("the mine template has no Mines; the volley stops");
            co_return;
        }
        mine->damager = self->damager();
        mine->Range = self->range;
        mine->timeLife = self->timeLife();
        // Measured from where the hero stood at this launch: from (2, 0) with direction (0, 1) the
        // mine goes to (2, 3), even if the hero walks on.
        mine->Fire(from + VolleyAngles::Direction(static_cast<float>(VolleyAngles::RandomDegree())) * kThrow);
        co_await engine::WaitForSeconds(kGap);
    }
}
