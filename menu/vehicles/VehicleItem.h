#pragma once
// One vehicle's card: its picture, level, what it does at that level and the gems for the next
// level; a second button takes it to the top level at once.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <any>

namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class VehicleDatabase;

class VehicleItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> describeText;
    engine::Ref<engine::Text> priceUpgradeText;
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> buttonUpgradeMax;
    engine::Ref<engine::GameObject> maxObj;
    // Tables are assets and never unload.
    VehicleDatabase* database = nullptr;

    void Start() override;
    void Setup(VehicleDatabase& db);
    void Upgrade();
    void LevelUp();
    // The second button: the top level, free of charge.
    void UpgradeMax() { LevelUpMax(); }
    void LevelUpMax();
    void OnChanged(const std::any& obj);
};
