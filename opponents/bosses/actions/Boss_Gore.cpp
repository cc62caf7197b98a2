/*
 * Three dashes run in sequence, each awaited to its end before the next begins aiming. Their fixed
 * waits alone take 7.5 s, and the travel time comes on top.
 */
#include "opponents/bosses/actions/Boss_Gore.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "engine/time/Time.h"

float Boss_Gore::Action() {
    StopAllCoroutines();
    StartCoroutine(IEAction());
    return 10.0f;
}

engine::Routine Boss_Gore::IEAction() {
    for (int i = 0; i < 3; ++i) co_await IEDash();
}

engine::Routine Boss_Gore::IEDash() {
    lookAtPlayer = true;
    co_await engine::WaitForSeconds(2.0f);
    lookAtPlayer = false;
    const engine::Vector3 target = HeroPosition();
    PoolingManager::GetObjectPooled(hintSource, target);
    co_await engine::WaitForSeconds(0.5f);
    // The limit is a squared distance, so it means 0.00001 units. MoveTowards does not overshoot,
    // which lets the loop end on the target at any frame rate.
    while ((transform().position() - target).sqrMagnitude() >= 0.0000000001f) {
        transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), target, kSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}
