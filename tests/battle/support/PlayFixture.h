/*
 * The constructor binds the analytics and registers the scenes, and Play() loads "GamePlay", whose
 * registered builder calls Build() to create the objects and point the members at them. Each
 * Play() repeats this, so pointers saved from an earlier scene must not be used afterwards. Tests
 * set GameSetup and extra before Play(), then act through the controller or the run and read the
 * result with Events(), Open() and Pause(). The destructor undoes the global bindings and
 * registrations, which would otherwise refer to a fixture that is gone.
 */
#pragma once
// A play scene for the stage and run tests: a fresh player state, a board host with the in-play
// and end boards, the run state and the stage controller, analytics into a recording sink, and an
// empty "GameMenu" to leave to. Every factor of the game clock starts at 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/support/ContentRoot.h"
#include "battle/boards/BoardDefeat.h"
#include "battle/boards/BoardDescribeLevel.h"
#include "battle/boards/BoardSelectTalent.h"
#include "battle/boards/BoardSummaryArena.h"
#include "battle/boards/BoardVictory.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/support/StateFixture.h"
#include "core/time/TimeGame.h"
#include "core/ui/Board_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingSink.h"

namespace battletest {

// Replaces the board's own Init without calling it, so opening it deals no talents and just adds
// to the count.
class CountingOffer : public BoardSelectTalent {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

// Stands in for boards whose content does not matter to a test: it can be opened and closed and
// does nothing else.
class PlainBoard : public engine::Behaviour, public IBoard {
public:
    void OnClose() override {}
    void OnBegin() override {}
};

class SummaryRecorder : public BoardSummaryArena {
public:
    std::vector<Arena_RankData_Room_PlayerData> entries;
    // Keeps a copy of each entry, so a test can read it after the caller's object is gone.
    void Setup(const Arena_RankData_Room_PlayerData& entry) override { entries.push_back(entry); }
};

class PlayFixture : public statetest::StateFixture {
protected:
    PlayFixture() {
        auto recording = std::make_unique<platform::RecordingSink>();
        // Taken before the move below, which hands ownership to analytics. The raw pointer is good
        // for as long as analytics lives.
        sink = recording.get();
        analytics = std::make_unique<platform::Analytics>(std::move(recording), [] { return std::string("t"); });
        GameAnalytics::Bind(*analytics);
        TimeGame::ResetFactors();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("GameMenu", [](engine::Scene&) {});
        // The builder captures this fixture, so the registry has to be cleared before the fixture
        // goes away.
        engine::SceneRegistry::Register("GamePlay", [this](engine::Scene&) { Build(); });
    }
    ~PlayFixture() override {
        engine::SceneRegistry::Clear();
        // The destructor body runs before members are destroyed, so the binding is released while
        // analytics still exists.
        GameAnalytics::Unbind();
        TimeGame::ResetFactors();
        GameSetup::stageSelected = 1;
        GameSetup::gameLevel = GameLevel::normal;
    }

    // Loads the play scene and runs its first frame.
    void Play() {
        rt.LoadSceneNow("GamePlay");
        rt.Step();
    }

    // What each test adds to the scene before it starts.
    std::function<void()> extra;

    void Build() {
        engine::GameObject& boards = engine::GameObject::Create("Boards", {.rect = true});
        auto board = [&boards](const char* name) -> engine::GameObject& {
            // Boards start inactive, so none is on screen until it is opened by this name.
            return engine::GameObject::Create(name, {.parent = &boards.transform(), .active = false, .rect = true});
        };
        offer = &board("BoardSelectTalent").AddComponent<CountingOffer>();
        describe = &board("BoardDescribeLevel").AddComponent<BoardDescribeLevel>();
        victory = &board("BoardVictory").AddComponent<BoardVictory>();
        defeat = &board("BoardDefeat").AddComponent<BoardDefeat>();
        summary = &board("BoardSummaryArena").AddComponent<SummaryRecorder>();
        board("BoardReborn").AddComponent<PlainBoard>();
        board("BoardTalentSpin").AddComponent<PlainBoard>();
        boards.AddComponent<Board_UIs>();
        spawner = &engine::GameObject::Create("Spawner").AddComponent<GamePlay_SpawnEnemies>();
        spawner->waveDuration = 60;
        spawner->maxWave = 5;
        run = &engine::GameObject::Create("GamePlay_Data").AddComponent<GamePlay_Data>();
        controller = &engine::GameObject::Create("GamePlay_Controller").AddComponent<GamePlay_Controller>();
        // Comes last so that extra can use the spawner, run and controller. The check is needed
        // because calling an empty std::function throws.
        if (extra) extra();
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : sink->Events()) {
            // Gives the name and the first parameter, as in "win_game stage=2". Further parameters
            // are left out, and an event without parameters gives its name alone.
            out.push_back(e.name + (e.params.empty() ? "" : " " + e.params[0].first + "=" + e.params[0].second));
        }
        return out;
    }
    // Goes through the host's instance, so it needs a scene built by Play().
    static bool Open(const char* board) { return Board_UIs::Instance->IsBoardOpening(board); }
    // 0 while play is held and 1 while it runs.
    static float Pause() { return TimeGame::TimeScalePauseGame(); }

    platform::RecordingSink* sink = nullptr;
    std::unique_ptr<platform::Analytics> analytics;
    // Declared after analytics and extra, so it is destroyed before them.
    engine::Runtime rt;
    // This and the pointers below are null until the first Play(). The scene owns the objects.
    CountingOffer* offer = nullptr;
    BoardDescribeLevel* describe = nullptr;
    BoardVictory* victory = nullptr;
    BoardDefeat* defeat = nullptr;
    SummaryRecorder* summary = nullptr;
    GamePlay_SpawnEnemies* spawner = nullptr;
    GamePlay_Data* run = nullptr;
    GamePlay_Controller* controller = nullptr;
};

}  // namespace battletest
