/*
 * Switches itself on and copies what the three merge places show into its own cells. The places
 * must still be filled when Setup runs, since an empty one leaves its cell, or the result's
 * description, as it was.
 */
#include "menu/equipment/PopupMerge.h"

#include "core/tables/EquipmentDatabase.h"
#include "engine/object/GameObject.h"
#include "menu/equipment/EquipmentMergePreview.h"
#include "menu/equipment/EquipmentPreview.h"
#include "menu/shell/WidgetHelpers.h"

void PopupMerge::Setup(const EquipmentMergePreview& mainPlace, const EquipmentMergePreview& materialPlace,
                       const EquipmentMergePreview& resultPlace) {
    gameObject().SetActive(true);
    if (EquipmentPreview* cell = main.Get()) cell->Setup(mainPlace);
    if (EquipmentPreview* cell = material.Get()) cell->Setup(materialPlace);
    if (EquipmentPreview* cell = result.Get()) cell->Setup(resultPlace);
    if (resultPlace.database) menuui::SetText(describeText, resultPlace.database->GetDescribes(resultPlace.property, false));
}
