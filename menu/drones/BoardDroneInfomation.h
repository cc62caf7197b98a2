/*
 * Declares the board that shows one drone and passes the player's choices on; Setup must give it a
 * drone first, since the buttons do nothing while database is null.
 */
#pragma once
// "BoardDroneInfomation": one drone in detail. The player unlocks it for gems, raises its level
// for gold up to 40 and selects it to fly beside the hero.
#include "core/ui/IBoard.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "menu/heroes/INotice.h"

namespace engine {
class Animator;
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine
class DroneDatabase;

class BoardDroneInfomation : public engine::Behaviour, public IBoard, public INotice {
public:
    // Setup shows buttonMax from this level on and Upgrade refuses to go past it, so 39 is the
    // last level that can be raised.
    static constexpr int levelMax = 40;

    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::ui::Image> iconSkill;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelFadeText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> skillDescribeText;
    engine::Ref<engine::Text> priceUpgradeText;
    engine::Ref<engine::Text> priceUnlockText;
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> buttonMax;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::GameObject> buttonUnlockByCrystal;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::Animator> levelAnim;
    // Null until the first Setup, then the drone that the event handlers redraw and the buttons
    // act on.
    DroneDatabase* database = nullptr;

    void OnBegin() override {}
    void OnClose() override {}
    bool NoticeActivate() override { return false; }

    void Setup(DroneDatabase& db);
    void Upgrade();
    void UnlockByCrystal();
    void Select();

private:
    // Set by the first Setup so that the event handlers are added once.
    bool listening_ = false;
};
