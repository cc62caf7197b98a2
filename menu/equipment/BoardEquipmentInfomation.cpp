/*
 * Shows one piece, named by its table and id, and turns the buttons into changes on that table.
 * Open brings up the board and calls Setup, which stores the pair and redraws everything; Select,
 * Remove and Upgrade then work on the stored pair. They don't redraw: an EquipmentChanged event
 * about this piece calls Setup again.
 */
#include "menu/equipment/BoardEquipmentInfomation.h"

#include "core/events/EventDispatcher.h"
#include "core/helpers/TextIcon.h"
#include "core/language/LanguageManager.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/GameNotice.h"
#include "core/ui/GamePurchaser.h"
#include "engine/object/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "menu/equipment/EquipmentSlotPreview.h"
#include "menu/equipment/PieceEvents.h"
#include "menu/shell/WidgetHelpers.h"

void BoardEquipmentInfomation::Open(EquipmentDatabase& table, const std::string& pieceId) {
    Board_UIs* boards = Board_UIs::Instance.Get();
    engine::GameObject* board = boards ? boards->OpenAndReturnBoard(boardName) : nullptr;
    if (auto* info = board ? board->GetComponent<BoardEquipmentInfomation>() : nullptr) info->Setup(table, pieceId);
}

void BoardEquipmentInfomation::Setup(EquipmentDatabase& table, const std::string& pieceId) {
    if (!listening_) {
        listening_ = true;
        EventDispatcher::AddEvent(EventID::EquipmentChanged, *this, [this](const std::any& obj) {
            // The current pair is compared at the time of the event, so the handler follows
            // whatever piece the board shows now.
            if (database && IsPieceEvent(obj, database, id)) Setup(*database, id);
        });
    }
    database = &table;
    id = pieceId;
    const EquipmentProperty property = table.GetEquipmentProperty(id);
    const bool max = property.level >= EquipmentDatabase::GetLevelMax(property.rank);
    look.Show(table, property);
    menuui::SetText(nameText, table.equipmentName);
    // Written after look.Show so that this wording is the one left in the level text.
    menuui::SetText(look.levelText, engine::Format("Lv. {0}<size=120%><color=yellow>", property.level));
    // The price is looked up by the level to be reached: a level 4 piece shows the price for 5,
    // and Upgrade charges by the same rule.
    menuui::SetText(priceUpgradeText,
                    engine::Format("{0} {1}", TextIcon::gem, EquipmentDatabase::GetpriceUpgrade(property.level + 1)));
    SetDescribe(true);
    // -1 means not worn; Remove passes the same value to UseEquipment.
    const bool worn = property.slotEquipped != -1;
    menuui::Show(buttonSelect, !worn);
    menuui::Show(buttonRemove, worn);
    menuui::Show(buttonUpgrade, !max);
    menuui::Show(maxObj, max);
}

void BoardEquipmentInfomation::SetDescribe(bool showNext) {
    if (database) menuui::SetText(describeText, database->GetDescribes(database->GetEquipmentProperty(id), showNext));
}

void BoardEquipmentInfomation::Select() {
    if (!database) return;
    const EquipmentSlotPreview* row = EquipmentSlotPreview::Instance.Get();
    // A missing row counts as no free slot, so both cases end in the notice and nothing is put on.
    const int slot = row ? row->FindSlot() : -1;
    if (slot == -1) {
        GameNotice::PushNotice(language::LanguageManager::GetText("notice_equipment_full_slot"));
        return;
    }
    database->UseEquipment(id, slot);
    if (Board_UIs* boards = Board_UIs::Instance.Get()) boards->CloseBoard(gameObject().name);
}

void BoardEquipmentInfomation::Remove() {
    if (database) database->UseEquipment(id, -1);
}

void BoardEquipmentInfomation::Upgrade() {
    if (!database) return;
    // Table and id are copied so that the payment upgrades the piece it was priced for, even if
    // the board shows another by then.
    EquipmentDatabase* table = database;
    const std::string piece = id;
    const int price = EquipmentDatabase::GetpriceUpgrade(table->GetEquipmentProperty(piece).level + 1);
    GamePurchaser::UseGem(price, [table, piece] { table->UpgradeLevelEquipment(piece); });
}

void BoardEquipmentInfomation::NoticeMaxLevel() {
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_equipment_max_level"));
}
