/*
 * Fills one line of a board from a talent's table: the cell, the name and the description for the
 * given level.
 */
#include "battle/boards/TalentDetailItem.h"

#include "battle/boards/TalentSummaryElement.h"
#include "core/tables/TalentDatabase.h"

void TalentDetailItem::Apply(const Def& def) {
    preview = def.preview;
    nameText = def.nameText;
    describeText = def.describeText;
}

void TalentDetailItem::Setup(const TalentDatabase& table, int level) {
    if (TalentSummaryElement* cell = preview.Get()) {
        // The cell's Setup takes only icon and level, so the table is handed over here; without it
        // a tap on the cell would show nothing.
        cell->database = &table;
        cell->Setup(table.icon, level);
    }
    if (engine::Text* text = nameText.Get()) text->SetText(table.talentName());
    if (engine::Text* text = describeText.Get()) text->SetText(table.GetTalentDescribe(level));
}
