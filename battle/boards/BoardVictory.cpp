/*
 * Shows the outcome held in VictoryInfo, which has to be filled before Setup. Setup draws the
 * starting state, with the experience bar still at its old value, and LevelUp later runs the
 * filling from the same numbers. The video path goes from ClaimByAds through a callback to
 * Claimed, which uses each gift again and redraws the row. The ways on all end in a scene load.
 */
#include "battle/boards/BoardVictory.h"

#include "core/audio/AudioManager.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/rewards/RewardsList.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "core/visual/ImageUI.h"
#include "engine/text/Format.h"
#include "online/ads/WatchAds.h"
#include "online/analytics/GameAnalytics.h"

void BoardVictory::Setup() {
    // The enum value is the picture's index, so the pictures must follow the order of GameLevel.
    if (ImageUI* icon = levelIcon.Get()) icon->SetIndex(static_cast<int>(VictoryInfo.gameLevel));
    ShowEarnedGold(goldEarnedText.Get(), VictoryInfo.goldEarned);
    ShowRewards();
    claimed_ = false;
    if (engine::GameObject* ads = buttonAds.Get()) ads->SetActive(true);
    if (engine::GameObject* done = claimedAds.Get()) done->SetActive(false);
    exp.Show(VictoryInfo.level, VictoryInfo.expCurrent, VictoryInfo.expPlus);
    if (engine::Text* text = stageText.Get()) {
        text->SetText(engine::Format("{0} {1}", language::LanguageManager::GetText("stage"), GameSetup::stageSelected));
    }
    AudioManager::PlaySoundStatic("win");
}

void BoardVictory::ShowRewards() {
    RewardsList* row = rewardsList.Get();
    if (!row) return;
    std::vector<const Gift*> shown;
    shown.reserve(VictoryInfo.gifts.size());
    // The row gets plain pointers; VictoryInfo goes on owning the gifts.
    for (const auto& gift : VictoryInfo.gifts) shown.push_back(gift.get());
    row->Setup(shown);
}

void BoardVictory::LevelUp() {
    // A filling still under way is stopped, so two never drive the same bar.
    StopCoroutine(*leveling_);
    *leveling_ = StartCoroutine(
        StageExpBar::IEFill(&exp, VictoryInfo.level, VictoryInfo.expCurrent, VictoryInfo.expPlus));
}

void BoardVictory::ClaimByAds() {
    if (claimed_) return;
    // The board may be gone when the video ends, so the callback checks its reference first.
    const engine::Ref<BoardVictory> self = Self<BoardVictory>();
    WatchAds::WatchRewardedVideo([self] {
        if (BoardVictory* board = self.Get()) board->Claimed();
    });
}

void BoardVictory::Claimed() {
    // A second video finished before the button hid pays nothing more.
    if (claimed_) return;
    claimed_ = true;
    for (const auto& gift : VictoryInfo.gifts) {
        if (gift) gift->Use();
    }
    // Inserting a vector's own range into itself is not allowed, hence the copy. Two gifts become
    // four in the row, sharing the same objects.
    const auto once = VictoryInfo.gifts;
    VictoryInfo.gifts.insert(VictoryInfo.gifts.end(), once.begin(), once.end());
    ShowRewards();
    if (engine::GameObject* ads = buttonAds.Get()) ads->SetActive(false);
    if (engine::GameObject* done = claimedAds.Get()) done->SetActive(true);
    GameAnalytics::LogEventWatchVideo("board_victory");
}

void BoardVictory::Home() { LoadingManager::LoadScene("GameMenu"); }

void BoardVictory::PlayAgain() { LoadingManager::Reload(); }

void BoardVictory::Next() {
    const int stage = GameSetup::stageSelected;
    const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
    // The first test also guards the second: on the last stage no zone is looked up for a stage
    // that does not exist.
    if (stage >= stages || !GameDatas::ClaimedZone(GameDatas::GetZoneOfStage(stage + 1))) {
        Home();
        return;
    }
    GameSetup::stageSelected = stage + 1;
    LoadingManager::Reload();
}
