/*
 * Alternates two clips in an endless coroutine: the action for its own length, then the idle for a
 * random 5 to 10 seconds.
 */
#include "menu/heroes/HeroPreview.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/time/Random.h"

void HeroPreview::OnEnable() { StartCoroutine("IEPreview", IEPreview()); }

engine::Routine HeroPreview::IEPreview() {
    while (true) {
        auto* animator = gameObject().GetComponent<engine::Animator>();
        if (animator) animator->Play(clipAction);
        // Without an animator this wait is 0 s, and the idle wait below still paces the loop.
        co_await engine::WaitForSeconds(animator ? animator->GetClipLength(clipAction) : 0.0f);
        if (animator) animator->Play(clipIdle);
        co_await engine::WaitForSeconds(engine::Random::Range(5.0f, 10.0f));
    }
}
