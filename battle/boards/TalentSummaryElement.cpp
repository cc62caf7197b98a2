/*
 * Draws a talent cell and remembers its level, so that a tap can describe the talent at the level
 * shown.
 */
#include "battle/boards/TalentSummaryElement.h"

#include "battle/boards/TalentStar.h"
#include "core/tables/TalentDatabase.h"
#include "core/ui/GameNotice.h"

void TalentSummaryElement::Apply(const Def& def) {
    icon = def.icon;
    star = def.star;
}

void TalentSummaryElement::Setup(std::string_view iconName, int value) {
    level = value;
    if (engine::ui::Image* image = icon.Get()) {
        image->SetSprite(iconName);
        // Comes after SetSprite, since the native size is that of the sprite in place.
        image->SetNativeSize();
    }
    if (TalentStar* row = star.Get()) row->Setup2(value);
}

void TalentSummaryElement::OnClickShowInfo() {
    // Setup does not set database; whoever fills the cell must, or the tap stays silent.
    if (database) GameNotice::PushNotice(database->GetTalentDescribe(level));
}
