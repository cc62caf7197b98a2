#pragma once
// A list of interface cells made from one template under one parent, taken from the pools and
// given back together.
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

struct ElementStruct {
    engine::TemplateRef source;
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<engine::GameObject>> objs;

    // A pooled copy under parent (local position 0, scale 1, shown), added to objs; null when the
    // scene has no pools or no template is set.
    engine::GameObject* GenerateObject();
    // Every cell made goes back to its pool.
    void Clear();
};

// Switches a cell off and puts it back in its pool (a cell from no pool is only switched off).
void ReturnCell(engine::GameObject& cell);
