#pragma once
// The hero list of the hero tab, made once when it starts: one entry per hero in registry order,
// without hero2, whose table is the summoned allies'.
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class HeroInventory : public engine::Behaviour {
public:
    engine::TemplateRef heroInventoryItemSource;
    engine::Ref<engine::Transform> heroInventoryItemParent;

    void Start() override;
};
