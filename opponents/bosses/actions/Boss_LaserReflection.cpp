/*
 * The routine aims, lays out the paths with Setup and starts the attack animation; the beams
 * themselves wait for that animation's "fire" event, which arrives through the listener added in
 * Awake. The directions are set before the warning, so the later shot follows the paths already
 * shown.
 */
#include "opponents/bosses/actions/Boss_LaserReflection.h"

#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"
#include "opponents/bosses/actions/BossBeamAim.h"

engine::Vector2 Boss_LaserReflection::FanDirection(const engine::Vector2& r, int i, int n) {
    // Centres the fan on r: three lasers get -1, 0 and 1, four get -1.5, -0.5, 0.5 and 1.5. For r
    // = (1, 0) and three lasers the directions are (1, -1), (1, 0) and (1, 1), so the outer ones
    // are longer than a unit vector.
    const float a = static_cast<float>(i) + 0.5f - static_cast<float>(n) / 2.0f;
    return r + engine::Vector2(-r.y, r.x) * a;
}

void Boss_LaserReflection::Awake() {
    if (!eventCatcher) eventCatcher = gameObject().GetComponentInChildren<AnimatorEventCatcher>(true);
    if (AnimatorEventCatcher* catcher = eventCatcher.Get()) {
        catcher->Event.AddListener(*this, [this](std::string_view name) { OnEvent(name); });
    }
}

float Boss_LaserReflection::Action() {
    StartCoroutine(IEAction());
    return 9.0f;
}

engine::Routine Boss_LaserReflection::IEAction() {
    loolAtPlayer = true;
    co_await engine::WaitForSeconds(1.0f);
    loolAtPlayer = false;
    // Read after the aiming has stopped, so all lasers share one final direction.
    const engine::Vector3 right = posAttack ? posAttack->right() : transform().right();
    const int n = static_cast<int>(lasers.size());
    for (int i = 0; i < n; ++i) {
        if (LaserReflection* laser = lasers[static_cast<std::size_t>(i)].Get()) laser->Setup(FanDirection({right.x, right.y}, i, n));
    }
    co_await engine::WaitForSeconds(2.0f);
    if (anim) anim->Play("attack", 0, 0.0f);
}

void Boss_LaserReflection::OnEvent(std::string_view name) {
    if (name != "fire") return;
    for (const engine::Ref<LaserReflection>& part : lasers) {
        if (LaserReflection* laser = part.Get()) {
            // Built anew at each shot, so a change to damage counts from the next "fire" event.
            laser->damager = Damager{.damage = damage, .taker = this};
            laser->Fire();
        }
    }
}

void Boss_LaserReflection::Update() {
    if (loolAtPlayer && posAttack) BossBeamAim::Toward(*posAttack, 2.0f * engine::Time::deltaTime());
}
