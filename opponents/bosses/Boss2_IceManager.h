#pragma once
// Holds the packet the second leap hands the ice wall; the blocks hit with their own.
#include <vector>

#include "battle/damage/Damager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "opponents/bosses/Boss2_IceController.h"

class Boss2_IceManager : public engine::Behaviour {
public:
    Damager damage;
    std::vector<engine::Ref<Boss2_IceController>> boss2_IceController;

    void SetData() {}
};
