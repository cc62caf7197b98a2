#pragma once
// "BoardHeroInfomation": one hero in detail. The player unlocks it for gems, raises its level for
// gold, selects it, and spends its upgrade points (one per level) on three skill trees of ten
// nodes per rank: damage, health and the hero's own skill. A reset returns every point for free.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"

namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class HeroDatabase;
class HeroPropertyItem;

class BoardHeroInfomation : public engine::Behaviour, public IBoard, public INotice {
public:
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> upgradePointText;
    engine::Ref<engine::Text> priceUpgrade;
    engine::Ref<engine::Text> priceUnlock;
    engine::Ref<HeroPropertyItem> damageProperty;
    engine::Ref<HeroPropertyItem> hpProperty;
    engine::Ref<HeroPropertyItem> skillProperty;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> buttonUnlockByGem;
    engine::Ref<engine::GameObject> upgradeMaxObj;
    // Switched on after each level upgrade; its own animation decides how it ends.
    engine::Ref<engine::GameObject> upgradeSuccess;
    // Tables are assets and never unload.
    HeroDatabase* database = nullptr;

    void Start() override;
    void OnBegin() override {}
    void OnClose() override {}
    bool NoticeActivate() override;

    void Setup(HeroDatabase& db);
    void Reload();

    void Upgrade();
    void UnlockByGem();
    void ResetSkill();
    void Select();

    // The board's whole numbers: to the nearest, a half to the even neighbour.
    static long RoundHalfEven(float value);

private:
    void SetupTree(HeroPropertyItem* row, int skill, const std::string& icon);
};
