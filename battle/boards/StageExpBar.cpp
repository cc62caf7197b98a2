/*
 * Shows a player level with its experience bar and animates the gain of a stage. ShowLevel and
 * ShowFill keep level, current and max in step with what is drawn, and skip a widget that is
 * unset. IEFill draws the starting state, then moves the bar a little each frame until the gain is
 * used up or a level has no cost.
 */
#include "battle/boards/StageExpBar.h"

#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/state/GameDatas.h"
#include "engine/math/Mathf.h"
#include "engine/sequence/Waits.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

void StageExpBar::ShowLevel(int lv) {
    level = lv;
    if (engine::Text* text = levelText.Get()) text->SetText(engine::Format("Lv. {0}", lv));
}

void StageExpBar::ShowFill(float value, int maxOfLevel) {
    current = value;
    max = maxOfLevel;
    if (engine::ui::Image* bar = expBar.Get()) bar->SetFillAmount(maxOfLevel > 0 ? value / static_cast<float>(maxOfLevel) : 0.0f);
}

void StageExpBar::Show(int lv, int expCurrent, int expPlus) {
    ShowLevel(lv);
    ShowFill(static_cast<float>(expCurrent), GameDatas::GetPlayerExpForLevel(lv + 1));
    if (engine::Text* text = expPlusText.Get()) text->SetText(engine::Format("+{0} EXP", expPlus));
}

// The routine keeps bar as a plain pointer across frames, so the bar must outlive it.
engine::Routine StageExpBar::IEFill(StageExpBar* bar, int lv, int expCurrent, int expPlus) {
    bar->Show(lv, expCurrent, expPlus);
    float current = static_cast<float>(expCurrent);
    float value = static_cast<float>(expCurrent) + static_cast<float>(expPlus);
    int max = GameDatas::GetPlayerExpForLevel(lv + 1);
    // A level that costs nothing would never fill.
    if (max <= 0) co_return;
    // value counts from the start of the level shown. With 80 of 100 at level 3 and a gain of 150
    // it is 230: the bar fills to 100 and 130 pass to level 4; if that level takes 120, the last
    // 10 are filled by the second loop at level 5.
    while (value > static_cast<float>(max)) {
        co_await engine::NextFrame();
        current = engine::Mathf::MoveTowards(current, static_cast<float>(max),
                                             engine::Time::unscaledDeltaTime() * static_cast<float>(max) * 0.5f);
        bar->ShowFill(current, max);
        if (current >= static_cast<float>(max)) {
            current = 0.0f;
            value -= static_cast<float>(max);
            bar->ShowLevel(++lv);
            max = GameDatas::GetPlayerExpForLevel(lv + 1);
            if (max <= 0) co_return;
            bar->ShowFill(current, max);
        }
    }
    while (value > current) {
        co_await engine::NextFrame();
        current = engine::Mathf::MoveTowards(current, value,
                                             engine::Time::unscaledDeltaTime() * static_cast<float>(max) * 0.5f);
        bar->ShowFill(current, max);
    }
}

void ShowEarnedGold(engine::Text* text, int goldEarned) {
    if (!text) return;
    // Icon and amount are joined first, so the translated line needs just one placeholder.
    text->SetText(engine::Format(language::LanguageManager::GetText("notice_earnedGold"),
                                 engine::Format("{0} {1}", TextIcon::gold, goldEarned)));
}
