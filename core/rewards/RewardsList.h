#pragma once
// A row of reward cells showing a list of gifts; each Setup replaces what was shown.
#include <vector>

#include "core/rewards/GiftPack.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Gift;

class RewardsList : public engine::Behaviour {
public:
    // The cells shown now.
    std::vector<engine::Ref<engine::GameObject>> pools;

    void Setup(const GiftList& gifts);
    void Setup(const std::vector<const Gift*>& gifts);
};
