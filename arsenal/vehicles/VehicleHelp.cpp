/*
 * Alternates a vehicle's call and idle animations in a coroutine started on each enable, which
 * ends once the animator is gone.
 */
#include "arsenal/vehicles/VehicleHelp.h"

#include "engine/animation/Animator.h"
#include "engine/time/Random.h"

namespace {
constexpr float kRestMin = 4.0f;
constexpr float kRestMax = 12.0f;
}  // namespace

void VehicleHelp::Apply(const Def& def) {
    anim = def.anim;
    action = def.action;
    idle = def.idle;
}

void VehicleHelp::OnEnable() { StartCoroutine(IEHelp(this)); }

engine::Routine VehicleHelp::IEHelp(VehicleHelp* self) {
    co_await engine::WaitForEndOfFrame();
    for (;;) {
        engine::Animator* animator = self->anim.Get();
        if (!animator) co_return;
        animator->Play(self->action);
        // Play is called once and the wait spans three clip lengths: 2.4 s for a 0.8 s clip.
        co_await engine::WaitForSeconds(3.0f * animator->GetClipLength(self->action));
        // Looked up again because the animator may have vanished during the wait.
        if (engine::Animator* a = self->anim.Get()) a->Play(self->idle);
        co_await engine::WaitForSeconds(engine::Random::Range(kRestMin, kRestMax));
    }
}
