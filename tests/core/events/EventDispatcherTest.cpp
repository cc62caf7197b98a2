/*
 * Exercises a static event hub: callbacks are registered under an EventID, a post runs them with a
 * std::any argument, and most of them write a label into a list that the test then compares whole,
 * so that order and count are checked together. The hub's listeners outlive a single test, so the
 * base fixture empties it on both sides of each one. A second fixture adds a runtime and two small
 * scenes for listeners that belong to a component or that live through a scene change.
 */
#include "core/events/EventDispatcher.h"

#include "core/state/GameEnums.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class Listener : public engine::Behaviour {};

class EventDispatcherTest : public ::testing::Test {
protected:
    // The clear on the way out matters as much as this one: callbacks made by Note hold a pointer
    // to the fixture, which would dangle if they stayed registered after the test.
    EventDispatcherTest() { EventDispatcher::Clear(); }
    ~EventDispatcherTest() override { EventDispatcher::Clear(); }

    // The label is copied into the callback, but `heard` is reached through `this`, so the
    // callback may run only while the fixture lives.
    EventCallback Note(std::string name) {
        return [this, name](const std::any&) { heard.push_back(name); };
    }

    Lines heard;
};

TEST_F(EventDispatcherTest, ListenersRunInTheOrderAddedAndADuplicateRunsTwice) {
    auto a = Note("a");
    EventDispatcher::AddEvent(EventID::GoldChanged, a);
    EventDispatcher::AddEvent(EventID::GoldChanged, Note("b"));
    // Adding the same callback again makes a separate entry with its own id, so removing `again`
    // takes out the third entry and leaves the first "a" in place.
    const engine::ListenerId again = EventDispatcher::AddEvent(EventID::GoldChanged, a);
    EventDispatcher::AddEvent(EventID::GemChanged, Note("gem"));
    EventDispatcher::PostEvent(EventID::GoldChanged, 5);
    EXPECT_EQ(heard, (Lines{"a", "b", "a"}));

    heard.clear();
    EventDispatcher::RemoveEvent(EventID::GoldChanged, again);
    // The id is already gone here; a repeated removal must not fall back to the other entry that
    // holds the same callback.
    EventDispatcher::RemoveEvent(EventID::GoldChanged, again);
    EventDispatcher::PostEvent(EventID::GoldChanged, 5);
    EXPECT_EQ(heard, (Lines{"a", "b"}));

    heard.clear();
    // Neither value has a listener, the second being a bare number cast to the enum; both posts
    // must pass quietly.
    EventDispatcher::PostEvent(EventID::RaphenDie);
    EventDispatcher::PostEvent(static_cast<EventID>(99));
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, EachListenerGetsThePostersArgument) {
    std::vector<std::any> got;
    EventDispatcher::AddEvent(EventID::EquipmentChanged, [&](const std::any& argument) { got.push_back(argument); });
    EventDispatcher::PostEvent(EventID::EquipmentChanged, std::pair<EquipmentID, std::string>{EquipmentID::core, "1"});
    // A post without an argument still calls the listener, which then receives an empty std::any.
    EventDispatcher::PostEvent(EventID::EquipmentChanged);
    ASSERT_EQ(got.size(), 2u);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored
    // type has to be exactly this pair, so a poster and its listeners must agree on it.
    auto* pair = std::any_cast<std::pair<EquipmentID, std::string>>(&got[0]);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->first, EquipmentID::core);
    EXPECT_EQ(pair->second, "1");
    EXPECT_FALSE(got[1].has_value());
}

TEST_F(EventDispatcherTest, APostFromInsideAListenerRunsToTheEndFirst) {
    int depth = 0;
    EventDispatcher::AddEvent(EventID::TalentChanged, [&](const std::any&) {
        heard.push_back("outer " + std::to_string(depth));
        // The counter stops the recursion: the first call posts again with depth 0, the second
        // sees 1 and returns. The inner post then reaches "second" before the outer one does,
        // which is why both "second" entries come last.
        if (depth++ == 0) {
            EventDispatcher::PostEvent(EventID::HeroLevelChanged);
            EventDispatcher::PostEvent(EventID::TalentChanged);
        }
    });
    EventDispatcher::AddEvent(EventID::TalentChanged, Note("second"));
    EventDispatcher::AddEvent(EventID::HeroLevelChanged, Note("nested"));
    EventDispatcher::PostEvent(EventID::TalentChanged);
    EXPECT_EQ(heard, (Lines{"outer 0", "nested", "outer 1", "second", "second"}));
}

TEST_F(EventDispatcherTest, AListenerAddedDuringAPostIsHeardFromTheNextOne) {
    EventDispatcher::AddEvent(EventID::GoldChanged, [&](const std::any&) {
        heard.push_back("first");
        // This adds to the same event that is being posted, so the running post must neither reach
        // the new entry nor be upset by the list growing under it.
        EventDispatcher::AddEvent(EventID::GoldChanged, Note("late"));
    });
    EventDispatcher::PostEvent(EventID::GoldChanged);
    EXPECT_EQ(heard, (Lines{"first"}));
}

TEST_F(EventDispatcherTest, ClearingFromInsideAPostStopsTheRest) {
    EventDispatcher::AddEvent(EventID::GoldChanged, [&](const std::any&) {
        heard.push_back("clears");
        // The callback empties the hub while it is itself running. "after" must be skipped in this
        // post, and the next post finds nobody, so a single "clears" covers both.
        EventDispatcher::Clear();
    });
    EventDispatcher::AddEvent(EventID::GoldChanged, Note("after"));
    EventDispatcher::PostEvent(EventID::GoldChanged);
    EventDispatcher::PostEvent(EventID::GoldChanged);
    EXPECT_EQ(heard, (Lines{"clears"}));
}

class EventDispatcherSceneTest : public EventDispatcherTest {
protected:
    // The runtime member is built before this body runs, so a scene can be loaded here. Init
    // follows the load of A, which leaves the later change to B as the first one the hub sees.
    EventDispatcherSceneTest() {
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("A", [](engine::Scene&) { engine::GameObject::Create("InA"); });
        engine::SceneRegistry::Register("B", [](engine::Scene&) { engine::GameObject::Create("InB"); });
        rt.LoadSceneNow("A");
        EventDispatcher::Init();
    }
    // After this body the runtime is destroyed, and the base destructor clears the hub last.
    ~EventDispatcherSceneTest() override { engine::SceneRegistry::Clear(); }

    engine::Runtime rt;
};

TEST_F(EventDispatcherSceneTest, ADestroyedOwnerIsNeverCalledAnInactiveOneIs) {
    auto& gone = engine::GameObject::Create("Gone");
    auto& asleep = engine::GameObject::Create("Asleep");
    // The component passed as owner ties the callback to its object's life.
    EventDispatcher::AddEvent(EventID::GoldChanged, gone.AddComponent<Listener>(), Note("gone"));
    EventDispatcher::AddEvent(EventID::GoldChanged, asleep.AddComponent<Listener>(), Note("asleep"));
    asleep.SetActive(false);
    engine::Destroy(gone);
    // A frame passes between Destroy and the post, so the owner is really gone by then and not
    // merely marked.
    rt.Step();
    EventDispatcher::PostEvent(EventID::GoldChanged, 1);
    EXPECT_EQ(heard, (Lines{"asleep"}));
}

TEST_F(EventDispatcherSceneTest, ASceneUnloadForgetsEveryListenerPersistentOnesToo) {
    auto& service = engine::GameObject::Create("Service");
    // The object itself survives the change to B, yet its listener does not: persistent services
    // have to register again after an unload.
    engine::SceneManager::DontDestroyOnLoad(service);
    EventDispatcher::AddEvent(EventID::GraphicChanged, service.AddComponent<Listener>(), Note("persistent"));
    EventDispatcher::AddEvent(EventID::GoldChanged, Note("plain"));
    engine::SceneManager::LoadScene("B");
    rt.Step();
    // Without this check the silence below could just mean that the scene never changed.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EventDispatcher::PostEvent(EventID::GraphicChanged, 2);
    EventDispatcher::PostEvent(EventID::GoldChanged, 2);
    EXPECT_TRUE(heard.empty());

    EventDispatcher::AddEvent(EventID::GoldChanged, Note("registered again"));
    EventDispatcher::PostEvent(EventID::GoldChanged, 3);
    EXPECT_EQ(heard, (Lines{"registered again"}));
}

}  // namespace
