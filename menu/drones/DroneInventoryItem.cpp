/*
 * Draws one drone's entry from its table and opens the detail board for it when pressed. The list
 * calls Setup with the table; the handlers added in Start then redraw the entry on drone events,
 * and Select hands the same table to the board.
 */
#include "menu/drones/DroneInventoryItem.h"

#include "core/events/EventDispatcher.h"
#include "core/tables/DroneDatabase.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameNotice.h"
#include "engine/object/GameObject.h"
#include "menu/drones/BoardDroneInfomation.h"
#include "menu/shell/WidgetHelpers.h"

void DroneInventoryItem::Start() {
    for (EventID id : {EventID::DroneUnlocked, EventID::DroneLevelChanged, EventID::DroneUsedChanged}) {
        EventDispatcher::AddEvent(id, *this, [this](const std::any&) {
            // An event that comes before the first Setup finds no table and is ignored.
            if (database) Setup(*database);
        });
    }
}

void DroneInventoryItem::Setup(DroneDatabase& db) {
    database = &db;
    menuui::SetIcon(icon, db.icon);
    if (auto* own = gameObject().GetComponent<engine::ui::Image>()) own->SetSharedMaterial(db.commingSoon() ? material : nullptr);
    menuui::SetText(levelText, db.commingSoon() ? std::string() : "Lv." + std::to_string(db.level()));
    menuui::Show(selectedObj, db.used());
    menuui::Show(lockObj, !db.unlocked());
}

void DroneInventoryItem::Select() {
    if (!database) return;
    // The placeholder is stopped here, so this entry never opens the drone board for it.
    if (database->commingSoon()) {
        GameNotice::PushNoticeCommingSoon();
        return;
    }
    Board_UIs* boards = Board_UIs::Instance.Get();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardDroneInfomation") : nullptr;
    if (auto* info = board ? board->GetComponent<BoardDroneInfomation>() : nullptr) info->Setup(*database);
}
