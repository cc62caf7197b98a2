/*
 * Draws a level as a row of stars and plays their animator states. Setup and Setup2 redraw the
 * whole row through Show, while SetupHighlight and LevelUp touch a single star and leave the
 * frames alone, so they build on a row already drawn.
 */
#include "battle/boards/TalentStar.h"

#include "core/pools/PoolingManager.h"
#include "engine/animation/Animator.h"

namespace {

void PlayState(engine::GameObject& star, const char* state) {
    if (auto* animator = star.GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

void TalentStar::Apply(const Def& def) {
    stars.assign(def.stars.begin(), def.stars.end());
    starsNormalObj.assign(def.starsNormalObj.begin(), def.starsNormalObj.end());
    starRedObj = def.starRedObj;
    starPoc = def.starPoc;
}

engine::GameObject* TalentStar::Star(int level) const {
    // Levels count from 1 and the list from 0. Level 0, or a level past the last star, gives null,
    // and the callers then do nothing.
    const int index = level - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= stars.size()) return nullptr;
    return stars[static_cast<std::size_t>(index)].Get();
}

void TalentStar::Show(int level, int normalBelow, int redAbove) {
    for (const auto& frame : starsNormalObj) {
        if (engine::GameObject* o = frame.Get()) o->SetActive(level < normalBelow);
    }
    if (engine::GameObject* red = starRedObj.Get()) red->SetActive(level > redAbove);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::GameObject* star = stars[i].Get();
        if (!star) continue;
        const bool held = static_cast<int>(i) < level;
        star->SetActive(held);
        // Playing idle also ends a highlight left from an earlier preview.
        if (held) PlayState(*star, "idle");
    }
}

// The two limits meet, so plain and red frames never show together: level 4 is plain and level 5
// red here, while Setup2 keeps level 5 plain and turns red at 6.
void TalentStar::Setup(int level) { Show(level, 5, 4); }

void TalentStar::Setup2(int level) { Show(level, 6, 5); }

void TalentStar::SetupHighlight(int level) {
    if (engine::GameObject* star = Star(level)) {
        star->SetActive(true);
        PlayState(*star, "highlight");
    }
}

void TalentStar::LevelUp(int level) {
    engine::GameObject* star = Star(level);
    if (!star) return;
    star->SetActive(true);
    PlayState(*star, "idle");
    PoolingManager::GetObjectPooled(starPoc, &star->transform());
}
