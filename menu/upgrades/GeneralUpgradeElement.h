#pragma once
// One row of the upgrade tree: its level (its place among its siblings, less one), the bar
// between its three nodes, and the state of each node from the general level and the nodes
// bought in the current row.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class ImageMaterial;
class ItemGeneralUpgradeElement;

class GeneralUpgradeElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<ImageMaterial> levelBg;
    engine::Ref<engine::Slider> progress;
    std::vector<engine::Ref<ItemGeneralUpgradeElement>> items;

    void Awake() override;
    void Start() override;
    int level() const;
    void Setup();
    // Whether the player holds the price of that node at this row's level.
    bool EnoughPriceToUpgradeItem(int node);
};
