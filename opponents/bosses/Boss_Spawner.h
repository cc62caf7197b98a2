/*
 * Declares the minion caller: set-up starts the timed loop, the loop fills the child list, and the
 * destroy callbacks empty it.
 */
#pragma once
// Minions a boss calls in batches; they leave with the boss.
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"

class Boss_Spawner : public engine::Behaviour, public IObjectInit, public IObjectDestroyed {
public:
    struct Def {
        engine::TemplateRef source{};
        int countSpawn = 3;
        float timeSpawn = 10.0f;
    };
    void Apply(const Def& def) {
        source = def.source;
        countSpawn = def.countSpawn;
        timeSpawn = def.timeSpawn;
    }

    engine::TemplateRef source;
    // Minions taken from the pool and not yet reported gone.
    engine::NotCopied<std::vector<engine::Ref<engine::GameObject>>> childs;
    // Zero or less gives empty batches, though the loop keeps waiting.
    int countSpawn = 3;
    // Also before the first batch.
    float timeSpawn = 10.0f;

    void OnObjectInited() override;
    void OnObjectDestroyed() override;

private:
    engine::Routine IESpawn();
    // Can run while OnObjectDestroyed is walking the list, so that walk must not hold iterators
    // across a take-down.
    void Remove(engine::GameObject& child);
};
