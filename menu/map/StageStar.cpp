/*
 * Shows a star count by switching on the images from the start of the row; the animated reveal
 * first shows one star fewer, then adds the last.
 */
#include "menu/map/StageStar.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

void StageStar::Setup(int star) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Star 2 of three lights indices 0 and 1. The signed cast keeps a negative count from
        // lighting the whole row.
        if (engine::GameObject* s = stars[i].Get()) s->SetActive(static_cast<int>(i) < star);
    }
}

void StageStar::StarUp(int star) { StartCoroutine("IEStarUp", IEStarUp(star)); }

engine::Routine StageStar::IEStarUp(int star) {
    Setup(star - 1);
    co_await engine::WaitForSecondsRealtime(2.0f);
    // A count outside the row reveals nothing rather than reaching past it.
    if (star < 1 || star > static_cast<int>(stars.size())) co_return;
    // Star 3 is index 2, the first image that Setup(star - 1) left off.
    engine::GameObject* revealed = stars[static_cast<std::size_t>(star - 1)].Get();
    if (!revealed) co_return;
    revealed->SetActive(true);
    if (auto* animator = revealed->GetComponent<engine::Animator>()) animator->Play("poc");
    AudioManager::PlaySoundStatic("star");
}
