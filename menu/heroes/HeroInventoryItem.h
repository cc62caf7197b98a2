#pragma once
// One entry of the hero list. Pressing it shows its hero in the tab without selecting it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class HeroDatabase;
class TabHeroes;

class HeroInventoryItem : public engine::Behaviour, public INotice {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> selectingObj;
    engine::Ref<engine::GameObject> lockObj;
    // Tables are assets and never unload.
    HeroDatabase* database = nullptr;
    // The look of a hero still to come.
    std::shared_ptr<engine::Material> material;

    void Start() override;
    void Setup(HeroDatabase& db);
    void Select();
    void Selecting(bool value);
    bool NoticeActivate() override;

private:
    engine::NotCopied<engine::Ref<TabHeroes>> tabHeroes_;
};
