#pragma once
// One hero of the team picker; pressing it seats the hero in the place being filled.
#include "core/state/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class HeroDatabase;

class HeroTeamItem : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> selectedObj;
    int slotIndex = 0;
    HeroID heroID = HeroID::none;

    void Setup(const HeroDatabase& hero, int slot, bool selected);
    void Select();
};
