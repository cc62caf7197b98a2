#pragma once
// The player's experience bar on the end-of-stage boards: the level, the bar of that level and
// the experience the stage brought. Its fill runs on the real clock, because play is paused
// behind these boards.
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct StageExpBar {
    engine::Ref<engine::ui::Image> expBar;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expPlusText;

    // What the bar shows now.
    int level = 0;
    float current = 0.0f;
    int max = 0;

    // The bar as the stage found it, with the gain written beside it.
    void Show(int level, int expCurrent, int expPlus);
    // Fills at half a level per real second and wraps at every level gained.
    static engine::Routine IEFill(StageExpBar* bar, int level, int expCurrent, int expPlus);

private:
    void ShowLevel(int lv);
    void ShowFill(float value, int maxOfLevel);
};

// "Gold earned" with the gold icon, as both end boards write it.
void ShowEarnedGold(engine::Text* text, int goldEarned);
