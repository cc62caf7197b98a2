/*
 * Runs a volley as a coroutine that takes pooled rockets one by one, loads each with its packet,
 * blast radius and offset, and then fires it. The rocket hands an arc to its mover and leaves the
 * flight to it; the mover's arrival callback sets off the blast. Aim points derive from one
 * position stored at the start of the volley, while later target movement reaches a rocket only
 * through its offset function.
 */
#include "arsenal/heroes/raphen/RocketPointer_Attack.h"

#include <algorithm>
#include <cmath>

#include "arsenal/heroes/raphen/Archer_Attack.h"
#include "arsenal/kit/AreaHit.h"
#include "arsenal/kit/CurvedPath.h"
#include "arsenal/kit/VolleyAngles.h"
#include "core/helpers/GameExtension.h"
#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void RocketPointer::Awake() {
    pathMovement = GetComponent<PathMovement>();
    if (!pathMovement) {
        engine::LogError("'{}' has no PathMovement; the rocket blows up where it starts", gameObject().name);
        return;
    }
    pathMovement->Speed = [] { return kSpeed; };
}

engine::Vector2 RocketPointer::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

// The caller must fill in the packet, Range and offset first: without a mover the rocket explodes
// inside this very call.
void RocketPointer::Fire(const engine::Vector3& point, float curvature) {
    if (!pathMovement) {
        Explosive();
        return;
    }
    pathMovement->offset = offset;
    pathMovement->SetPath(CurvedPath::Arc(transform().position(), point, curvature), 0.0f, [this] { Explosive(); });
}

// The blast picture is scaled by the same Range that the area hit searches, so what is seen
// matches what is hurt. The rocket is put away last, after its position has served both.
void RocketPointer::Explosive() {
    if (engine::GameObject* blast = PoolingManager::GetObjectPooled(explosiveSource, transform().position())) {
        blast->transform().SetLocalScale(engine::Vector3(Range, Range, Range));
    }
    AreaHit::Shared(*this, damager);
    GameExtension::SetOff(gameObject(), kHideTime, kHideDepth);
}

bool RocketPointer_Attack::active() const { return activate && raphen_Attack && raphen_Attack->targetCurrent(); }

void RocketPointer_Attack::OnLevel(int level) {
    SetActivate(true);
    Read(database->ranges, level, rangeExplosive);
    Read(database->countRockets, level, countRocket);
}

void RocketPointer_Attack::Attack() { StartCoroutine(IEVolley(this)); }

engine::Routine RocketPointer_Attack::IEVolley(RocketPointer_Attack* self) {
    engine::Ref<engine::GameObject> target;
    if (self->raphen_Attack) target = self->raphen_Attack->targetCurrent();
    if (!target) co_return;
    const engine::Vector3 start = target->transform().position();
    const int count = self->countRocket;
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 from = self->transform().position();
        engine::GameObject* o = PoolingManager::GetObjectPooled(self->rocketPointerSource, from);
        RocketPointer* rocket = o ? o->GetComponent<RocketPointer>() : nullptr;
        if (!rocket) {
            engine::LogError("the rocket template has no RocketPointer; the volley stops");
            co_return;
        }
        rocket->damager = self->damager();
        rocket->Range = self->rangeExplosive;
        const engine::Vector3 aim =
            start + VolleyAngles::Direction(engine::Random::Range(0.0f, 360.0f)) * kScatter;
        const engine::Vector3 toWeapon = from - aim;
        const float gap = std::sqrt(toWeapon.x * toWeapon.x + toWeapon.y * toWeapon.y);
        // The path ends 0.5 units short of the aim point, on the weapon's side. With a gap of 5
        // the step back is toWeapon * 0.1. At 0.5 or nearer the rocket's path ends where it
        // starts, which also keeps a zero gap out of the division.
        const engine::Vector3 end = gap > kShort ? aim + toWeapon * (kShort / gap) : from;
        // The volley's target, even after the bow has chosen another; it stays where it was last
        // seen once it is gone.
        engine::Vector3 last = start;
        // Each rocket owns its copy of last, hence mutable. A target that moved by (3, 4) is 5
        // units off, so the offset is cut to (0.6, 0.8).
        rocket->offset = [target, start, last]() mutable {
            if (target && target->activeInHierarchy()) last = target->transform().position();
            const engine::Vector3 moved = last - start;
            const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
            return length > kFollow ? moved * (kFollow / length) : moved;
        };
        // In a volley of 4 the bends are -1, -0.5, 0 and 0.5.
        rocket->Fire(end, Curvature(i, count));
        co_await engine::WaitForSeconds(kSpacing);
    }
}
