/*
 * Runs a stage from its music and opening board to its payout. Boards opened through here stop the
 * pause clock and are listed by name; closing one starts the clock again only when the list is
 * empty and the stage has not ended. EndGame passes once, freezes play and hands over to the
 * routine of the mode, which banks the run before it shows a result board. The music runs as a
 * coroutine that PlaySoundTrack replaces.
 */
#include "battle/stage/GamePlay_Controller.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/boards/BoardDefeat.h"
#include "battle/boards/BoardDescribeLevel.h"
#include "battle/boards/BoardSummaryArena.h"
#include "battle/boards/BoardVictory.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/pickups/ItemDiamond.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/audio/AudioManager.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "core/rewards/VictoryReward.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "core/time/TimeGame.h"
#include "core/ui/Board_UIs.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/time/Random.h"
#include "menu/quests/QuestValue.h"
#include "online/analytics/GameAnalytics.h"
#include "online/arena/ArenaAPI.h"
#include "online/user/LocalUser.h"

namespace {

// Experience for a finished normal stage, the same at every level of difficulty.
constexpr int kExpVictory = 500;
constexpr int kExpDefeat = 100;
// Between two tracks of the stage music.
constexpr float kMusicGap = 10.0f;

Board_UIs* Boards() {
    Board_UIs* boards = Board_UIs::Instance.Get();
    if (!boards) engine::LogWarningOnce("GamePlay_Controller.boards", "GamePlay_Controller: the scene has no Board_UIs");
    return boards;
}

// Asks the board host directly, so an end board never enters boardsOpened_; play is already paused
// for good by then. Gives null when the host, the board or its component is missing, and the
// callers then skip only the display.
template <typename T>
T* OpenEndBoard(std::string_view name) {
    Board_UIs* boards = Boards();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard(name) : nullptr;
    return board ? board->GetComponent<T>() : nullptr;
}

// The doors of a scene change run with play going on behind them.
bool SceneChangeBegun() {
    // Either sign is enough: without a loading screen, a pending scene load still counts.
    const LoadingManager* screen = LoadingManager::Instance.Get();
    return (screen && screen->isLoading()) || engine::SceneManager::IsLoadPending();
}

// Lists the chosen level and all those below it, one starred line each. A level of value 2 gives
// three lines, with a line break after the first two and none after the last.
std::string DescribeLevels(GameLevel chosen) {
    std::string text;
    for (int i = 0; i <= static_cast<int>(chosen); ++i) {
        const std::string describe =
            language::LanguageManager::GetText(engine::Format("describe_{0}", ToName(static_cast<GameLevel>(i))));
        text += engine::Format("* {0}{1}", describe, i < static_cast<int>(chosen) ? "\n" : "");
    }
    return text;
}

}  // namespace

void GamePlay_Controller::Awake() {
    // The newest controller takes the place of an earlier one.
    Instance = this;
    EquipmentValues::CaculateData();
}

void GamePlay_Controller::OnDestroy() {
    // Clears the reference only if it is still this one, so a controller that has taken over stays
    // reachable.
    if (Instance == this) Instance = nullptr;
}

void GamePlay_Controller::Start() {
    // Music starts in every mode; what follows is for the normal mode alone.
    PlaySoundTrack(false);
    if (GameSetup::gameMode != GameMode::normal) return;
    if (GameSetup::gameLevel == GameLevel::normal) {
        GameAnalytics::LogEventPlayGame(GameSetup::stageSelected);
        return;
    }
    const std::string text = DescribeLevels(GameSetup::gameLevel);
    // This board pauses the stage from its start, until CloseBoard lets it go on.
    engine::GameObject* board = OpenAndReturnBoard("BoardDescribeLevel");
    if (auto* describe = board ? board->GetComponent<BoardDescribeLevel>() : nullptr) describe->Setup(text);
}

// Pauses do not add up: the scale is simply 0 or 1, and boardsOpened_ decides when it may return
// to 1.
void GamePlay_Controller::Pause() { TimeGame::SetTimeScalePauseGame(0.0f); }

void GamePlay_Controller::OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }

engine::GameObject* GamePlay_Controller::OpenAndReturnBoard(std::string_view boardName) {
    Pause();
    Board_UIs* boards = Boards();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard(boardName) : nullptr;
    // A board that did not open (the board host has logged it) holds nothing up: play goes on
    // rather than staying frozen with nothing on screen to close.
    if (board) {
        boardsOpened_.emplace_back(boardName);
    } else if (boardsOpened_.empty() && !endGame_) {
        TimeGame::SetTimeScalePauseGame(1.0f);
    }
    return board;
}

void GamePlay_Controller::CloseBoard(std::string_view boardName) {
    Board_UIs* boards = Boards();
    if (boards) boards->CloseBoard(boardName);
    // Removes every entry of this name, so a board opened twice needs only one close.
    std::erase(boardsOpened_, boardName);
    // Boards closed behind this controller's back no longer hold play.
    std::erase_if(boardsOpened_, [boards](const std::string& name) { return !boards || !boards->IsBoardOpening(name); });
    // With two boards open, closing the first leaves one name in the list and play stays paused;
    // closing the second resumes it.
    if (endGame_ || !boardsOpened_.empty()) return;
    TimeGame::SetTimeScalePauseGame(1.0f);
}

void GamePlay_Controller::EndGame(bool victory) {
    if (endGame_ || SceneChangeBegun()) return;
    // Must be set before anything below opens or closes a board: both paths read it before they
    // let the clock run again.
    endGame_ = true;
    Pause();
    // The cast picks the overload that takes a clip, since the function also takes a track name.
    AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
    switch (GameSetup::gameMode) {
        case GameMode::normal:
            EndNormal(victory);
            break;
        case GameMode::arena:
            EndArena();
            break;
        case GameMode::tryHero:
            // The trial keeps nothing, not even the gold picked up.
            LoadingManager::LoadScene("GameMenu");
            break;
        case GameMode::none:
            break;
    }
}

void GamePlay_Controller::EndNormal(bool victory) {
    const int stage = GameSetup::stageSelected;
    const GameLevel level = GameSetup::gameLevel;
    const int runGold = GamePlay_Data::Gold();
    // Set after a defeat and cleared by a victory, at every level of difficulty.
    GameDatas::remindUpgradeHero = !victory;

    if (level == GameLevel::normal) {
        if (victory) {
            GameAnalytics::LogEventWinGame(stage);
        } else {
            // Counts the minute that was under way: a run of 3 min 20 s has 3 full minutes and is
            // reported as 4, the same numbering as GamePlayLogger.
            GameAnalytics::LogEventDefeatGame(stage, static_cast<int>(GamePlay_Data::TimeGame().TotalMinutes()) + 1);
        }
    }

    // Both are read before the experience is raised, so the end board gets the state from before
    // the payout and the gain separately.
    const int expBefore = GameDatas::playerExp();
    const int levelBefore = GameDatas::playerLevel();
    if (!victory) {
        GameDatas::SetPlayerExp(expBefore + kExpDefeat);
        GameDatas::SetGold(GameDatas::Gold() + runGold);
        if (auto* board = OpenEndBoard<BoardDefeat>("BoardDefeat")) {
            board->DefeatInfo = BoardDefeat::Info{
                .gameLevel = level, .level = levelBefore, .expCurrent = expBefore, .expPlus = kExpDefeat,
                .goldEarned = runGold};
            board->Setup();
        }
        // A single defeat breaks the row of wins, whatever its difficulty.
        QuestValue::SetCountWinContinuousStage(0);
        return;
    }

    const int oldStars = GameDatas::GetStarStage(stage);
    // Replaying an old stage never takes progress back: winning stage 3 with stage 7 reached keeps
    // 7, winning stage 7 gives 8.
    GameDatas::SetStageCurrent(std::max(GameDatas::StageCurrent(), stage + 1));
    const int newStars = static_cast<int>(level) + 1;
    // Only an improvement is stored, and the quest counts just the difference: from 1 star to 3
    // adds 2, and a repeat at 3 adds nothing.
    if (oldStars < newStars) {
        GameDatas::SetStarStage(stage, newStars);
        QuestValue::SetCountEarnNewStar(QuestValue::countEarnNewStar() + newStars - oldStars);
    }
    GameDatas::SetPlayerExp(expBefore + kExpVictory);
    GameDatas::SetGold(GameDatas::Gold() + runGold);

    // A stage without a reward (the registry reports it) gives none.
    GiftList gifts;
    if (const VictoryReward* reward = ResourcesData::GetVictoryReward(stage)) gifts = reward->GetGifts(level);
    // Gifts are granted before the board is asked for, so the player has them even if it does not
    // open. They must be used here, as the loop below moves them out of the list.
    for (auto& gift : gifts) gift->Use();

    if (auto* board = OpenEndBoard<BoardVictory>("BoardVictory")) {
        board->VictoryInfo = BoardVictory::Info{
            .gameLevel = level, .countStar = newStars, .level = levelBefore, .expCurrent = expBefore,
            .expPlus = kExpVictory, .goldEarned = runGold, .gifts = {}};
        for (auto& gift : gifts) board->VictoryInfo.gifts.push_back(std::move(gift));
        board->Setup();
    }
    QuestValue::SetCountStageWin(QuestValue::countStageWin() + 1);
    QuestValue::SetCountWinContinuousStage(QuestValue::countWinContinuousStage() + 1);
}

void GamePlay_Controller::EndArena() {
    const int runGold = GamePlay_Data::Gold();
    // Banked before the result is posted, so the gold does not depend on the answer.
    GameDatas::SetGold(GameDatas::Gold() + runGold);
    // Shared with the callback, which keeps the entry alive after this method has returned.
    auto entry = std::make_shared<Arena_RankData_Room_PlayerData>();
    entry->countKilled = GamePlay_Data::CountEnemiesKilled();
    entry->countryCode = GameDatas::national();
    entry->droneSelected = GameSetup::droneSelected();
    entry->heroSelected = GameSetup::heroSelected();
    entry->id = LocalUser::instance().id();
    entry->playerName = GameDatas::playerName();
    entry->time = GamePlay_Data::TimeGame();
    entry->playerLevel = GameDatas::playerLevel();
    entry->goldCollected = runGold;
    // The answer may come after the scene is gone; then there is no board to show it on.
    const engine::Ref<GamePlay_Controller> self = Self<GamePlay_Controller>();
    // The result flag is ignored: the summary opens whether the post succeeded or not, from the
    // local entry.
    ArenaAPI::PostData(*entry, [self, entry](bool) {
        if (!self) return;
        if (auto* board = OpenEndBoard<BoardSummaryArena>("BoardSummaryArena")) board->Setup(*entry);
    });
}

void GamePlay_Controller::PlaySoundTrack(bool boss) {
    // The old playlist has to stop first, or its next turn would put a stage track over the boss
    // music.
    StopCoroutine(*music_);
    *music_ = {};
    if (boss) {
        AudioManager::PlayMusicStatic("game_soundTrack_boss");
        return;
    }
    if (gameObject().activeInHierarchy()) *music_ = StartCoroutine(IEMusic(this));
}

engine::Routine GamePlay_Controller::IEMusic(GamePlay_Controller* self) {
    // The list is read again on each turn, and an empty one ends the routine.
    while (!self->soundTracks.empty()) {
        const auto count = static_cast<int>(self->soundTracks.size());
        // The draw serves as an index, so it relies on Range leaving out its upper bound. The same
        // track may come twice in a row.
        const AudioPackClip* clip = self->soundTracks[static_cast<std::size_t>(engine::Random::Range(0, count))];
        AudioManager::PlayMusicStatic(clip);
        // A missing clip counts as 0 s long, so the next draw comes after 10 s instead of at once;
        // a 180 s track waits 190 s.
        const float length = clip && clip->audioClip ? clip->audioClip->length : 0.0f;
        co_await engine::WaitForSeconds(length + kMusicGap);
    }
}

void GamePlay_Controller::CallWarningScreen() {
    if (engine::GameObject* warning = warningScreenObj.Get()) warning->SetActive(true);
}

void GamePlay_Controller::SpeedUpX3() { TimeGame::SetTimeSpeedGame(TimeGame::TimeSpeedGame() == 5.0f ? 1.0f : 5.0f); }

// Any speed above 1 goes back to 1, also the 5 set by SpeedUpX3.
void GamePlay_Controller::SpeedUpX2() { TimeGame::SetTimeSpeedGame(TimeGame::TimeSpeedGame() > 1.0f ? 1.0f : 1.5f); }

void GamePlay_Controller::Undead() {
    // The hero is looked up on each press, as a revival may have replaced him.
    engine::GameObject* hero = GamePlay_LoadCharacter::Hero();
    if (auto* intake = hero ? hero->GetComponent<Hero_TakeDamage>() : nullptr) intake->isUnDead = !intake->isUnDead;
}
