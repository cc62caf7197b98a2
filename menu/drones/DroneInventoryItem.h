#pragma once
// One entry of the drone list: the drone's icon and level, the selected and the lock marks.
// Pressing it opens the drone board; the placeholder only says a drone is coming.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"

namespace engine {
class GameObject;
class Material;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class DroneDatabase;

class DroneInventoryItem : public engine::Behaviour, public INotice {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> lockObj;
    // Tables are assets and never unload.
    DroneDatabase* database = nullptr;
    // The look of the placeholder.
    std::shared_ptr<engine::Material> material;

    void Start() override;
    void Setup(DroneDatabase& db);
    void Select();
    // Drones carry no red dot.
    bool NoticeActivate() override { return false; }
};
