/*
 * Runs a timed loop that spawns batches, and keeps a list of the children in play. A child with an
 * ObjectInit gets a handler that takes it off the list when it leaves; when the boss itself goes,
 * the children still listed are taken down.
 */
#include "opponents/bosses/Boss_Spawner.h"

#include <algorithm>

#include "battle/damage/ObjectInit.h"
#include "core/pools/PoolingManager.h"
#include "engine/sequence/Waits.h"

void Boss_Spawner::OnObjectInited() {
    StopAllCoroutines();
    StartCoroutine(IESpawn());
}

engine::Routine Boss_Spawner::IESpawn() {
    while (true) {
        co_await engine::WaitForSeconds(timeSpawn);
        for (int i = 0; i < countSpawn; ++i) {
            engine::GameObject* child = PoolingManager::GetObjectPooled(source, transform().position());
            // An empty answer from the pool ends this batch only; the loop tries again after the
            // next wait.
            if (!child) break;
            if (auto* hub = child->GetComponent<ObjectInit>()) {
                hub->InitObject();
                hub->onDestroyed = [this](engine::GameObject& gone) { Remove(gone); };
            }
            childs->emplace_back(child);
        }
    }
}

void Boss_Spawner::Remove(engine::GameObject& child) {
    auto& list = *childs;
    list.erase(std::remove_if(list.begin(), list.end(), [&child](const auto& ref) { return ref.Get() == &child; }), list.end());
}

void Boss_Spawner::OnObjectDestroyed() {
    // Each take-down removes its minion through the handler; one without a hub, or one already
    // gone, is dropped here so the walk always ends.
    auto& list = *childs;
    while (!list.empty()) {
        engine::GameObject* child = list.front().Get();
        ObjectInit* hub = child ? child->GetComponent<ObjectInit>() : nullptr;
        const std::size_t before = list.size();
        if (hub) hub->DestroyObject();
        // An unchanged size means no handler removed the entry. From 3 entries, a take-down that
        // leaves 2 needs nothing more, while a list still at 3 loses its front here.
        if (list.size() == before) list.erase(list.begin());
    }
}
