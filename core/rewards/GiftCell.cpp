/*
 * Formats a reward count and writes it to the cell's label.
 */
#include "core/rewards/GiftCell.h"

#include "core/helpers/GameExtension.h"
#include "engine/ui/Text.h"

std::string GiftCell::CountText(int count) {
    return count < 2 ? std::string() : GameExtension::ConvertToShortNumber(count);
}

void GiftCell::SetCount(int count) {
    // Assigned only when it already holds a value, so nullopt survives and the label shows `what`
    // alone, as it does for a count of 1.
    if (countText) countText = CountText(count);
    if (engine::Text* shown = label.Get()) {
        const std::string number = countText.value_or(std::string());
        shown->SetText(number.empty() ? what : number + " " + what);
    }
}
