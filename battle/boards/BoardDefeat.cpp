/*
 * Fills the board from DefeatInfo, which must be set before Setup runs, and leaves through a scene
 * load.
 */
#include "battle/boards/BoardDefeat.h"

#include "core/audio/AudioManager.h"
#include "core/loading/LoadingManager.h"
#include "core/visual/ImageUI.h"

void BoardDefeat::Setup() {
    if (ImageUI* icon = levelIcon.Get()) icon->SetIndex(static_cast<int>(DefeatInfo.gameLevel));
    ShowEarnedGold(goldEarnedText.Get(), DefeatInfo.goldEarned);
    // A repeated Setup stops the fill still under way, or two coroutines would drive the same bar.
    StopCoroutine(*leveling_);
    *leveling_ = StartCoroutine(
        StageExpBar::IEFill(&exp, DefeatInfo.level, DefeatInfo.expCurrent, DefeatInfo.expPlus));
    AudioManager::PlaySoundStatic("lose");
}

void BoardDefeat::Continue() { LoadingManager::LoadScene("GameMenu"); }

void BoardDefeat::PlayAgain() { LoadingManager::Reload(); }
