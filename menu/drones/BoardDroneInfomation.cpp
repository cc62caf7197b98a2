/*
 * Fills the board from one drone's table and sends its buttons' actions to the payment and
 * selection code. Setup remembers the table and redraws everything; Upgrade, UnlockByCrystal and
 * Select change stored state and leave the widgets alone, apart from the level animation. The
 * redraw comes back through the three drone events, which call Setup again with the remembered
 * table.
 */
#include "menu/drones/BoardDroneInfomation.h"

#include "core/events/EventDispatcher.h"
#include "core/helpers/TextIcon.h"
#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "core/ui/GamePurchaser.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "menu/shell/WidgetHelpers.h"

void BoardDroneInfomation::Setup(DroneDatabase& db) {
    // Setup runs for each drone shown and again from its own events, so the flag keeps the
    // handlers from being added a second time.
    if (!listening_) {
        listening_ = true;
        for (EventID id : {EventID::DroneUnlocked, EventID::DroneLevelChanged, EventID::DroneUsedChanged}) {
            EventDispatcher::AddEvent(id, *this, [this](const std::any&) {
                if (database) Setup(*database);
            });
        }
    }
    database = &db;
    menuui::SetIcon(preview, db.icon);
    menuui::SetText(nameText, db.droneName);
    const int level = db.level();
    menuui::SetText(levelText, std::to_string(level));
    menuui::SetText(levelFadeText, std::to_string(level));
    if (engine::ui::Image* skill = iconSkill.Get()) skill->SetSprite(db.iconSkill);
    menuui::SetText(skillNameText, db.nameSkill());
    menuui::SetText(skillDescribeText, db.describeSkill());
    menuui::SetText(priceUpgradeText, engine::Format("{0} {1}", TextIcon::gold, db.priceUpgrade()));
    menuui::SetText(priceUnlockText, engine::Format("{0} {1}", TextIcon::gem, static_cast<int>(db.priceUnlock)));
    menuui::SetText(damageText, std::to_string(engine::Mathf::RoundToInt(static_cast<float>(db.GetData()->damage))));

    const bool unlocked = db.unlocked();
    const bool used = db.used();
    // An unlocked drone at level 39 still shows the upgrade button; at 40 buttonMax takes over.
    menuui::Show(buttonUpgrade, unlocked && level < levelMax);
    menuui::Show(buttonMax, level >= levelMax);
    menuui::Show(buttonSelect, unlocked && !used);
    menuui::Show(selectedObj, unlocked && used);
    menuui::Show(buttonUnlockByCrystal, !unlocked);
}

void BoardDroneInfomation::Upgrade() {
    if (!database || database->level() >= levelMax) return;
    // The callback keeps its own pointer, so the payment raises the drone it was priced for even
    // if the board shows another by then.
    DroneDatabase* drone = database;
    GamePurchaser::UseGold(drone->priceUpgrade(), [this, drone] {
        drone->SetLevel(drone->level() + 1);
        if (engine::Animator* anim = levelAnim.Get()) anim->Play("clip", 0, 0.0f);
    });
}

void BoardDroneInfomation::UnlockByCrystal() {
    if (!database) return;
    DroneDatabase* drone = database;
    GamePurchaser::UseGem(drone->priceUnlock, [drone] { drone->Unlock(); });
}

void BoardDroneInfomation::Select() {
    if (database) GameDatas::SetDroneSelected(database->droneID);
}
