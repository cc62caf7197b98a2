/*
 * Builds a row of six stars inside a given object and returns the TalentStar that holds it. Two
 * frames are made first, the red one hidden, then the hidden stars, each with its own animator.
 * The object needs its size set and the star template registered before the call.
 */
#include "content/play/TalentWidgets.h"

#include <string>
#include <vector>

#include "battle/boards/TalentStar.h"
#include "content/play/TalentAssets.h"
#include "content/scenes/SceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"

using namespace engine;

namespace content::play {

namespace {
constexpr int kLevels = 6;
}  // namespace

TalentStar& StarRow(GameObject& o, float starSize) {
    GameObject& normal = kit::Fill("FrameNormal", o);
    kit::Paint(normal, Color::white, "talent_star_frame").raycastTarget = false;
    GameObject& red = kit::Fill("FrameRed", o, 0, false);
    kit::Paint(red, Color::white, "talent_star_frame_red").raycastTarget = false;
    const float width = kit::RectOf(o).sizeDelta.x;
    // Each star is centred in its share of the width. For a width of 180 and stars of 28 the gap
    // is 30, so the left edge of the first is at 15 - 14 = 1 and of the last at 165 - 14 = 151.
    const float gap = width / static_cast<float>(kLevels);
    std::vector<GameObject*> stars;
    for (int i = 0; i < kLevels; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        GameObject& star = kit::Box(name.c_str(), o, {0.0f, 0.5f},
                                    {gap * (static_cast<float>(i) + 0.5f) - starSize * 0.5f, 0}, {starSize, starSize},
                                    false);
        kit::Paint(star, Color::white, "talent_star").raycastTarget = false;
        // Real time: the rows are shown on boards over a paused game.
        star.AddComponent<Animator>({.controller = "TalentStar", .updateMode = AnimatorUpdateMode::UnscaledTime});
        stars.push_back(&star);
    }
    return o.AddComponent<TalentStar>(
        {.stars = stars, .starsNormalObj = {&normal}, .starRedObj = &red, .starPoc = Templates::Get(kTalentStarPoc)});
}

}  // namespace content::play
