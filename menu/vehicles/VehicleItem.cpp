/*
 * Shows one vehicle's table on its card and raises its level. Upgrade pays gems first and calls
 * LevelUp from the payment's callback. Neither LevelUp nor LevelUpMax touches the widgets; the
 * card redraws when VehicleLevelChanged arrives with its own id.
 */
#include "menu/vehicles/VehicleItem.h"

#include "core/events/EventDispatcher.h"
#include "core/helpers/TextIcon.h"
#include "core/tables/VehicleDatabase.h"
#include "core/ui/GamePurchaser.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "menu/shell/WidgetHelpers.h"

void VehicleItem::Start() {
    EventDispatcher::AddEvent(EventID::VehicleLevelChanged, *this, [this](const std::any& obj) { OnChanged(obj); });
}

void VehicleItem::Setup(VehicleDatabase& db) {
    database = &db;
    if (engine::ui::Image* picture = preview.Get()) picture->SetSprite(db.largeImage);
    menuui::SetText(levelText, engine::Format("Lvl. {0}/{1}", db.level(), db.levelMax));
    menuui::SetText(describeText, db.describe());
    menuui::SetText(priceUpgradeText, engine::Format("{0} {1}", TextIcon::gem, db.priceUpgrade()));
    const bool max = db.isMaxLevel();
    menuui::Show(maxObj, max);
    // At the top level both buttons give way to the max mark, so there is no further level to buy.
    menuui::Show(buttonUpgrade, !max);
    menuui::Show(buttonUpgradeMax, !max);
}

void VehicleItem::Upgrade() {
    if (!database) return;
    GamePurchaser::UseGem(database->priceUpgrade(), [this] { LevelUp(); });
}

void VehicleItem::LevelUp() {
    if (database) database->SetLevel(database->level() + 1);
}

void VehicleItem::LevelUpMax() {
    if (database) database->SetLevel(database->levelMax);
}

void VehicleItem::OnChanged(const std::any& obj) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const VehicleID* id = std::any_cast<VehicleID>(&obj);
    if (database && id && *id == database->vehicleID) Setup(*database);
}
