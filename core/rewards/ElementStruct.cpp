/*
 * Borrows cells from the pools and remembers them in objs so that Clear can return them together.
 */
#include "core/rewards/ElementStruct.h"

#include "core/pools/ObjectPooled.h"
#include "core/pools/PoolingManager.h"

engine::GameObject* ElementStruct::GenerateObject() {
    engine::GameObject* cell = PoolingManager::GetObjectPooled(source, parent.Get());
    if (cell) objs.emplace_back(*cell);
    return cell;
}

void ReturnCell(engine::GameObject& cell) {
    cell.SetActive(false);
    // A copy with poolOnDisabled set is back in its pool already and is not added twice; the
    // others go back only through this call.
    if (auto* pooled = cell.GetComponent<ObjectPooled>()) pooled->PoolObject();
}

void ElementStruct::Clear() {
    for (const auto& ref : objs) {
        if (engine::GameObject* cell = ref.Get()) ReturnCell(*cell);
    }
    objs.clear();
}
