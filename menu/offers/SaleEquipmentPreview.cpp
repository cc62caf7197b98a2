/*
 * Fills one cell of the equipment offer and keeps the piece's description for the info button to
 * show later.
 */
#include "menu/offers/SaleEquipmentPreview.h"

#include "core/tables/EquipmentDatabase.h"
#include "core/tables/equipment/EquipmentRankConverter.h"
#include "core/ui/GameNotice.h"
#include "engine/object/GameObject.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Text.h"
#include "menu/equipment/EquipmentPreview.h"

void SaleEquipmentPreview::Awake() {
    if (!preview) preview = gameObject().GetComponentInChildren<EquipmentPreview>(true);
}

void SaleEquipmentPreview::Setup(const EquipmentDatabase& table, const EquipmentProperty& property, int count) {
    // Setup may reach a cell whose Awake has not run yet, so the lookup, inactive children
    // included, is repeated here.
    if (!preview) preview = gameObject().GetComponentInChildren<EquipmentPreview>(true);
    describe = table.GetDescribes(property, false);
    if (preview) preview->Setup(table, property);
    if (countText) countText->SetText(engine::ToText(count));
    // The rank stands on the first line, the equipment name below it at half size.
    if (rankText) rankText->SetText(EquipmentRankConverter::GetRankString(property.rank) + "\n<size=50%>" + table.equipmentName);
}

void SaleEquipmentPreview::ShowInfo() { GameNotice::PushNotice(describe); }
