/*
 * Gives boss tests a scene that starts empty each time. The constructor clears the copy counts and
 * the template registry, then creates the spawner, the loader and a bare hero. A test registers
 * templates through CountedTemplate, hands the references to Pools, and later asks Count how often
 * copies of a name were enabled. The counts live in a static map, so they outlast the copies
 * themselves and have to be cleared between tests.
 */
#pragma once
// A play scene for boss tests: a fresh player state, the wave spawner, the pools and the hero's
// seat, with templates that count their copies handed out, and general upgrades at chosen values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/waves/GamePlay_SpawnEnemies.h"
#include "core/pools/PoolingManager.h"
#include "core/support/StateFixture.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace bosstest {

// An inline variable's initializer runs once per program, however many test files include this
// header; the bool only gives the call a place to run.
inline const bool contentRootSet = [] {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    return true;
}();

// Counts how often its template's copies are switched on.
class Counted : public engine::Behaviour {
public:
    static inline std::map<std::string, int> handedOut;
    // Keyed by object name, so a copy that is enabled, disabled and enabled again counts as two.
    void OnEnable() override { ++handedOut[gameObject().name]; }
};

class FixedUpgrade : public GeneralUpgradeDatabase {
public:
    float value = 0.0f;
    float GetValue(int) const override { return value; }
};

class BossFixture : public statetest::StateFixture {
protected:
    BossFixture() {
        Counted::handedOut.clear();
        engine::Templates::Clear();
        spawner = &engine::GameObject::Create("Spawner").AddComponent<GamePlay_SpawnEnemies>();
        loader = &engine::GameObject::Create("Loader").AddComponent<GamePlay_LoadCharacter>();
        hero = &engine::GameObject::Create("Hero");
        loader->hero = hero;
    }
    ~BossFixture() override { engine::Templates::Clear(); }

    engine::TemplateRef CountedTemplate(const std::string& name) {
        // The lambda takes the name by value because the registry keeps it after this call has
        // returned.
        engine::Templates::Register(name, [name]() -> engine::GameObject& {
            auto& o = engine::GameObject::Create(name);
            o.AddComponent<Counted>();
            return o;
        });
        return engine::Templates::Get(name);
    }
    void Pools(std::vector<engine::TemplateRef> sources = {}) {
        engine::GameObject::Create("Pools").AddComponent<PoolingManager>({.sources = std::move(sources)});
    }
    // Replaces the table of general upgrades with these values (bought, level 1).
    void Upgrades(std::vector<std::pair<GeneralUpgradeID, float>> values) {
        ResourcesData registry;
        for (auto [id, value] : values) {
            // The registry stores raw pointers, so each table sits behind a unique_ptr and keeps
            // its address when the vector grows.
            auto& up = *upgrades.emplace_back(std::make_unique<FixedUpgrade>());
            up.upgradeID = id;
            up.value = value;
            up.SetLevel(1);
            registry.generalUpgradeDatabases.push_back(&up);
        }
        engine::Resources::Add("ResourcesData", std::move(registry));
    }
    static int Count(const std::string& name) {
        // Uses find rather than the index operator, so asking about an unseen name gives 0 without
        // adding an entry.
        auto it = Counted::handedOut.find(name);
        return it == Counted::handedOut.end() ? 0 : it->second;
    }
    static float Now() { return engine::Time::time(); }

    // Declared before the runtime, so it is destroyed after it and the registered pointers stay
    // good until the runtime is gone.
    std::vector<std::unique_ptr<FixedUpgrade>> upgrades;
    engine::Runtime rt;
    GamePlay_SpawnEnemies* spawner = nullptr;
    GamePlay_LoadCharacter* loader = nullptr;
    engine::GameObject* hero = nullptr;
};

}  // namespace bosstest
