/*
 * Runs scene loads through a live Runtime and checks the order in which components wake, start,
 * disable and are destroyed. SetUp registers builder functions for scenes A and B; a load runs the
 * builder, and the recorders and scene listeners append lines to the shared journal(), which the
 * tests read whole or filtered through Only. LoadSceneNow finishes within the call, while
 * LoadScene leaves a request that the next Step carries out. Tests clear the journal between
 * phases so that each check sees one phase alone.
 */
#include <gtest/gtest.h>

#include "../object/Recorder.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Startup.h"

using namespace engine;
using namespace enginetest;
using Lines = std::vector<std::string>;

namespace {

class Singleton : public Behaviour {
public:
    // The Ref reads false once its object is destroyed, so this static may outlive the scene
    // without being reset by hand.
    static inline Ref<Singleton> Instance;
    void Awake() override { Instance = this; }
};

class SceneLoadTest : public ::testing::Test {
protected:
    // gtest constructs the fixture, and with it rt, before SetUp, and destroys it after TearDown,
    // so both run while the Runtime is alive.
    void SetUp() override {
        journal().Clear();
        Startup::Reset();
        SceneRegistry::Clear();
        SceneRegistry::Register("A", [](Scene&) {
            auto& p = GameObject::Create("P");
            Record(p, "X");
            Record(p, "Y");
            // C is a child of P and is created after X and Y are attached; its Z therefore wakes
            // last.
            auto& c = GameObject::Create("C", {.parent = &p.transform()});
            Record(c, "Z");
            p.AddComponent<Singleton>();
            // Page carries no recorder, so waking it adds no line to the exact lists expected
            // below.
            GameObject::Create("Page", {.active = false, .wakeAtLoad = true});
        });
        SceneRegistry::Register("B", [](Scene&) { Record(GameObject::Create("Q"), "B1"); });
        SceneManager::sceneLoaded.AddListener([](Scene& s) { journal().Add(s.name() + ".sceneLoaded"); });
        SceneManager::sceneUnloaded.AddListener([](const std::string& n) { journal().Add(n + ".sceneUnloaded"); });
    }
    void TearDown() override {
        SceneRegistry::Clear();
        Startup::Reset();
    }
    Runtime rt;
};

TEST_F(SceneLoadTest, FirstLoadWakesInDeclarationOrderThenStartsNextFrame) {
    Startup::Add(StartupStage::BeforeFirstScene, [] { journal().Add("Startup.Before"); });
    Startup::Add(StartupStage::AfterFirstScene, [] { journal().Add("Startup.After"); });
    rt.LoadSceneNow("A");
    // The whole journal is compared, which pins each Awake to its own OnEnable: Y does not wake
    // until X is enabled.
    EXPECT_EQ(journal().lines, (Lines{"Startup.Before", "X.Awake", "X.OnEnable", "Y.Awake", "Y.OnEnable", "Z.Awake",
                                      "Z.OnEnable", "A.sceneLoaded", "Startup.After"}));
    journal().Clear();
    rt.Step();
    // Every Start runs before the first Update, even across different objects.
    EXPECT_EQ(journal().Only({"Start", "Update"}), (Lines{"X.Start", "Y.Start", "Z.Start", "X.Update", "Y.Update", "Z.Update"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
}

TEST_F(SceneLoadTest, LoadingBFromADisablesAllThenDestroysAllThenBuildsB) {
    rt.LoadSceneNow("A");
    Ref<GameObject> p(*GameObject::Find("P"));
    EXPECT_TRUE(Singleton::Instance);
    rt.Step();
    journal().Clear();
    SceneManager::LoadScene("B");
    EXPECT_TRUE(SceneManager::IsLoadPending());
    rt.Step();
    EXPECT_EQ(journal().Only({"OnDisable", "OnDestroy", "sceneUnloaded", "Awake", "OnEnable", "sceneLoaded"}),
              (Lines{"X.OnDisable", "Y.OnDisable", "Z.OnDisable", "X.OnDestroy", "Y.OnDestroy", "Z.OnDestroy",
                     "A.sceneUnloaded", "B1.Awake", "B1.OnEnable", "B.sceneLoaded"}));
    EXPECT_FALSE(p);
    EXPECT_FALSE(Singleton::Instance);  // bound to A, gone with it
    journal().Clear();
    // B was built during the previous Step, so its Start is left for this frame.
    rt.Step();
    EXPECT_EQ(journal().Only({"Start"}), (Lines{"B1.Start"}));
}

TEST_F(SceneLoadTest, DisableHooksOfTheDyingSceneStillReadSingletonsAndTheirSpawnsDieWithIt) {
    rt.LoadSceneNow("A");
    auto& x = *GameObject::Find("P")->GetComponent<Recorder>();
    bool singletonSeen = false;
    Ref<GameObject> spawned;
    // The hook fires inside the Step below, while the locals it captures by reference still exist.
    // It can read the singleton because the whole scene is disabled before its first object is
    // destroyed.
    x.onDisable = [&](Recorder&) {
        singletonSeen = static_cast<bool>(Singleton::Instance);
        auto& s = GameObject::Create("Summon");
        Record(s, "Summon");
        spawned = s.Self();
    };
    SceneManager::LoadScene("B");
    rt.Step();
    EXPECT_TRUE(singletonSeen);
    EXPECT_FALSE(spawned);
    // rfind at position 0 matches only a prefix, so this fails if the summoned object ever woke,
    // enabled or ran.
    for (auto& l : journal().lines) EXPECT_EQ(l.rfind("Summon", 0), std::string::npos) << l;
}

TEST_F(SceneLoadTest, PersistentObjectsKeepTheirRoutinesAcrossLoads) {
    rt.LoadSceneNow("A");
    auto& keeper = GameObject::Create("Keeper");
    auto& r = Record(keeper, "K");
    SceneManager::DontDestroyOnLoad(keeper);
    int ticks = 0;
    r.StartCoroutine([](int& t) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++t;
        }
    }(ticks));
    SceneManager::LoadScene("B");
    rt.Step(3);
    // The routine waits once at the start and then ticks in each of the three frames, including
    // the one that swaps the scenes.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(keeper.activeInHierarchy());
    EXPECT_TRUE(keeper.scene().IsPersistent());
    for (auto& l : journal().lines) EXPECT_NE(l, "K.OnDisable");
    // Lookups find it after the scene's objects.
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
}

TEST_F(SceneLoadTest, LastRequestInAFrameWinsAndUnknownNamesChangeNothing) {
    rt.LoadSceneNow("B");
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(SceneManager::IsLoadPending());
    // The request for A is replaced before any frame runs, so A is never built and just one
    // sceneLoaded line appears.
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    journal().Clear();
    rt.Step();
    EXPECT_EQ(journal().Only({"sceneLoaded"}), (Lines{"B.sceneLoaded"}));  // a reload is an ordinary load
}

TEST_F(SceneLoadTest, WakeAtLoadPageAwakesInactiveAndEnablesWhenShown) {
    SceneRegistry::Register("Pages", [](Scene&) {
        auto& page = GameObject::Create("Page", {.active = false, .wakeAtLoad = true});
        Record(page, "Page");
        auto& hidden = GameObject::Create("Hidden", {.active = false});
        Record(hidden, "Hidden");
    });
    rt.LoadSceneNow("Pages");
    // Both objects are inactive, but only the one with wakeAtLoad gets its Awake during the load.
    // Neither is enabled.
    EXPECT_EQ(journal().Only({"Awake", "OnEnable"}), (Lines{"Page.Awake"}));
    journal().Clear();
    GameObject* page = nullptr;
    // roots() lists inactive objects too, which is how the hidden page is reached here.
    for (GameObject* r : SceneManager::GetActiveScene().roots()) {
        if (r->name == "Page") page = r;
    }
    page->SetActive(true);
    EXPECT_EQ(journal().lines, (Lines{"Page.OnEnable"}));
}

}  // namespace
